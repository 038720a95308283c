#pragma once

#include <stdexcept>
#include <string>

#include "kv/Export.h"

namespace kv {

// Base of the errors that the framework raises; Name() is what reports show.
class KV_EXPORT RuntimeException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  virtual std::string Name() const { return "RuntimeException"; }
};

// An object about to be used is missing.
class KV_EXPORT NilObjectException : public RuntimeException {
 public:
  NilObjectException() : RuntimeException("an object about to be used is nil") {}
  std::string Name() const override { return "NilObjectException"; }
};

// A property list that cannot be decoded or applied.
class KV_EXPORT PropertyListException : public RuntimeException {
 public:
  using RuntimeException::RuntimeException;
  std::string Name() const override { return "PropertyListException"; }
};

// A request the framework cannot carry out (unknown event, control without a window...).
class KV_EXPORT UnsupportedOperationException : public RuntimeException {
 public:
  using RuntimeException::RuntimeException;
  std::string Name() const override { return "UnsupportedOperationException"; }
};

// The report name of any error: the framework's own name, else a generic one.
KV_EXPORT std::string ErrorName(const std::exception& error);

}  // namespace kv
