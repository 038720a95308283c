/*
 * Records the process arguments before the run that supplies the exit status.
 */
#include "app/Startup.h"
#include "kv/Runtime.h"

int main(int argc, char** argv) {
  kv::RecordProcessArguments(argc, argv);
  return quorvane::percent_main();
}
