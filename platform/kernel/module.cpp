#include <errno.h>  // program_invocation_short_name

#include "platform/api/kernel.h"

// The executable is the one module of the process; its handle is the address
// of this record, so that it is a real, stable, non-null value. The record
// bears the executable's own name, as the system names a module after its
// file.
struct HINSTANCE__ {
  const char* name;
};

HMODULE GetModuleHandleW(LPCWSTR moduleName) {
  static HINSTANCE__ executableModule{program_invocation_short_name};
  if (moduleName == nullptr) return &executableModule;
  SetLastError(ERROR_MOD_NOT_FOUND);
  return nullptr;
}
