/*
 * Loads the SMB client library once per run and builds guest-login connection contexts from it. It
 * also turns system error numbers from SMB calls into messages that name the host and share. get()
 * holds the single loaded table of function pointers. smbConnect() uses that table without
 * checking its error, so callers look at SmbLibrary::get().error first.
 */
#include "platform/SmbLibrary.h"

#include <QLibrary>
#include <cerrno>
#include <cstring>

namespace platform {

namespace {

SmbLibrary load() {
    SmbLibrary l;
    // Version number 0 asks for the library file of major version 0, such as libsmbclient.so.0 on
    // Linux.
    QLibrary lib(QStringLiteral("smbclient"), 0);
    if (!lib.load()) {
        l.error = QStringLiteral("не установлена библиотека для работы с сетью (libsmbclient)");
        return l;
    }
    // Only the first missing symbol sets the message, and resolving goes on. When error is not
    // empty, the table may therefore hold both set and null pointers.
    auto resolve = [&lib, &l](auto& function, const char* name) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(lib.resolve(name));
        if (!function && l.error.isEmpty())
            l.error = QStringLiteral("библиотека для работы с сетью (libsmbclient) не подходит");
    };
    resolve(l.newContext, "smbc_new_context");
    resolve(l.freeContext, "smbc_free_context");
    resolve(l.initContext, "smbc_init_context");
    resolve(l.setDebug, "smbc_setDebug");
    resolve(l.setTimeout, "smbc_setTimeout");
    resolve(l.setPort, "smbc_setPort");
    resolve(l.setAuth, "smbc_setFunctionAuthDataWithContext");
    resolve(l.setNoAutoAnonymousLogin, "smbc_setOptionNoAutoAnonymousLogin");
    resolve(l.open, "smbc_getFunctionOpen");
    resolve(l.lseek, "smbc_getFunctionLseek");
    resolve(l.read, "smbc_getFunctionRead");
    resolve(l.write, "smbc_getFunctionWrite");
    resolve(l.ftruncate, "smbc_getFunctionFtruncate");
    resolve(l.close, "smbc_getFunctionClose");
    resolve(l.unlink, "smbc_getFunctionUnlink");
    return l; // the library stays loaded for the rest of the run
}

// Logs in as a guest: no user name, no password, any workgroup.
void guestLogin(SMBCCTX*, const char*, const char*, char* workgroup, int workgroupLength,
                char* user, int userLength, char* password, int passwordLength) {
    // A buffer is emptied only when the library says it has room.
    if (workgroupLength > 0)
        workgroup[0] = '\0';
    if (userLength > 0)
        user[0] = '\0';
    if (passwordLength > 0)
        password[0] = '\0';
}

} // namespace

const SmbLibrary& SmbLibrary::get() {
    // The static is initialised on the first call, and C++ makes that initialisation thread-safe.
    // A failed load is kept as well and is not retried during the run.
    static const SmbLibrary library = load();
    return library;
}

SmbContext smbConnect(int port, int timeoutMs) {
    const SmbLibrary& smb = SmbLibrary::get();
    SmbContext context(smb.newContext());
    // A null context is returned as it is, and errno then holds the reason that SmbTarget::open()
    // reports.
    if (!context)
        return context;
    smb.setDebug(context.get(), 0);
    smb.setTimeout(context.get(), timeoutMs);
    // A port of 0 or below keeps the library's default port.
    if (port > 0)
        smb.setPort(context.get(), static_cast<uint16_t>(port));
    smb.setAuth(context.get(), guestLogin);
    // Passing false leaves the library's automatic anonymous login switched on.
    smb.setNoAutoAnonymousLogin(context.get(), false);
    // Returning an empty pointer lets the local context go out of scope, and its deleter frees it
    // through freeContext.
    if (!smb.initContext(context.get()))
        return {};
    return context;
}

QString smbFailure(int error, const SmbAddress& address) {
    // Several numbers share one message: each way of not reaching the server is reported as the
    // host not answering.
    switch (error) {
    case ECONNREFUSED:
    case EHOSTUNREACH:
    case ENETUNREACH:
    case ETIMEDOUT:
    case EHOSTDOWN:
        return QStringLiteral("компьютер «%1» не отвечает по сети").arg(address.host);
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("на компьютере «%1» нет общей папки «%2» или папки внутри неё")
            .arg(address.host, address.share);
    case ENODEV:
        return QStringLiteral("на компьютере «%1» нет общей папки «%2»")
            .arg(address.host, address.share);
    case EACCES:
    case EPERM:
    case EROFS:
        return QStringLiteral("нет прав на запись в общую папку «%1» компьютера «%2»")
            .arg(address.share, address.host);
    case EINVAL: // what the library reports for a name it cannot resolve
        return QStringLiteral("компьютер «%1» не найден в сети").arg(address.host);
    case EISDIR:
        return QStringLiteral("на месте файла находится папка");
    case ENOSPC:
        return QStringLiteral("на компьютере «%1» кончилось место на диске").arg(address.host);
    default:
        // Any other number is shown with the system's own text for it, decoded from the local
        // encoding.
        return QStringLiteral("ошибка сети (%1)").arg(QString::fromLocal8Bit(std::strerror(error)));
    }
}

} // namespace platform
