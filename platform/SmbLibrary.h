#pragma once

// The SMB client library, loaded at the first network write, and the
// connections made with it. Inside platform/ only.

#include "platform/SmbWriter.h"

#include <libsmbclient.h>
#include <memory>

namespace platform {

// The functions used from the SMB client library. It is loaded at the first
// network write: it brings a hundred libraries with it, which a lesson on this
// computer alone never needs and the program's start should not wait for.
struct SmbLibrary {
    decltype(&smbc_new_context) newContext = nullptr;
    decltype(&smbc_free_context) freeContext = nullptr;
    decltype(&smbc_init_context) initContext = nullptr;
    decltype(&smbc_setDebug) setDebug = nullptr;
    decltype(&smbc_setTimeout) setTimeout = nullptr;
    decltype(&smbc_setPort) setPort = nullptr;
    decltype(&smbc_setFunctionAuthDataWithContext) setAuth = nullptr;
    decltype(&smbc_setOptionNoAutoAnonymousLogin) setNoAutoAnonymousLogin = nullptr;
    decltype(&smbc_getFunctionOpen) open = nullptr;
    decltype(&smbc_getFunctionLseek) lseek = nullptr;
    decltype(&smbc_getFunctionRead) read = nullptr;
    decltype(&smbc_getFunctionWrite) write = nullptr;
    decltype(&smbc_getFunctionFtruncate) ftruncate = nullptr;
    decltype(&smbc_getFunctionClose) close = nullptr;
    decltype(&smbc_getFunctionUnlink) unlink = nullptr;
    QString error; // why the library cannot be used

    static const SmbLibrary& get();
};

struct SmbContextDeleter {
    void operator()(SMBCCTX* context) const { SmbLibrary::get().freeContext(context, 1); }
};
using SmbContext = std::unique_ptr<SMBCCTX, SmbContextDeleter>;

// A connection context logged in as a guest; null when it cannot be made.
SmbContext smbConnect(int port, int timeoutMs);

// Why an SMB call failed with the system error number `error`, in Russian.
QString smbFailure(int error, const SmbAddress& address);

} // namespace platform
