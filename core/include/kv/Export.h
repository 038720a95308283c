#pragma once

// Marks what the framework library exports to the program.
#define KV_EXPORT __attribute__((visibility("default")))
