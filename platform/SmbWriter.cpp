#include "platform/SmbWriter.h"

#include <QLibrary>
#include <QStringList>
#include <QUrl>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <libsmbclient.h>
#include <memory>

namespace platform {

namespace {

// The SMB client library and the functions used from it. It is loaded at the
// first network write: it brings a hundred libraries with it, which a lesson
// on this computer alone never needs and the program's start should not wait for.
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
    decltype(&smbc_getFunctionWrite) write = nullptr;
    decltype(&smbc_getFunctionFtruncate) ftruncate = nullptr;
    decltype(&smbc_getFunctionClose) close = nullptr;
    QString error;

    static const SmbLibrary& get() {
        static const SmbLibrary library = load();
        return library;
    }

private:
    static SmbLibrary load() {
        SmbLibrary l;
        QLibrary lib(QStringLiteral("smbclient"), 0);
        if (!lib.load()) {
            l.error = QStringLiteral("не установлена библиотека для работы с сетью (libsmbclient)");
            return l;
        }
        auto resolve = [&lib, &l](auto& function, const char* name) {
            function =
                reinterpret_cast<std::remove_reference_t<decltype(function)>>(lib.resolve(name));
            if (!function && l.error.isEmpty())
                l.error =
                    QStringLiteral("библиотека для работы с сетью (libsmbclient) не подходит");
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
        resolve(l.write, "smbc_getFunctionWrite");
        resolve(l.ftruncate, "smbc_getFunctionFtruncate");
        resolve(l.close, "smbc_getFunctionClose");
        return l; // the library stays loaded for the rest of the run
    }
};

// Logs in as a guest: no user name, no password, any workgroup.
void guestLogin(SMBCCTX*, const char*, const char*, char* workgroup, int workgroupLength,
                char* user, int userLength, char* password, int passwordLength) {
    if (workgroupLength > 0)
        workgroup[0] = '\0';
    if (userLength > 0)
        user[0] = '\0';
    if (passwordLength > 0)
        password[0] = '\0';
}

struct ContextDeleter {
    void operator()(SMBCCTX* context) const { SmbLibrary::get().freeContext(context, 1); }
};
using Context = std::unique_ptr<SMBCCTX, ContextDeleter>;

QString why(int error, const SmbAddress& address) {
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
        return QStringLiteral("ошибка сети (%1)").arg(QString::fromLocal8Bit(std::strerror(error)));
    }
}

WriteOutcome failure(const SmbAddress& address) {
    const int error = errno != 0 ? errno : EIO;
    return WriteOutcome::failed(why(error, address));
}

Context connect(const SmbLibrary& smb, int port, int timeoutMs) {
    Context context(smb.newContext());
    if (!context)
        return context;
    smb.setDebug(context.get(), 0);
    smb.setTimeout(context.get(), timeoutMs);
    if (port > 0)
        smb.setPort(context.get(), static_cast<uint16_t>(port));
    smb.setAuth(context.get(), guestLogin);
    smb.setNoAutoAnonymousLogin(context.get(), false);
    if (!smb.initContext(context.get()))
        return {};
    return context;
}

} // namespace

SmbAddress smbAddress(const QString& networkPath) {
    SmbAddress address;
    if (!networkPath.startsWith(QLatin1String("\\\\")))
        return address;
    QStringList parts = networkPath.mid(2).split(QLatin1Char('\\'));
    if (parts.size() < 3 || parts.contains(QString()))
        return address;
    address.host = parts.takeFirst();
    address.share = parts.takeFirst();
    address.file = parts.join(QLatin1Char('/'));
    // Every part is percent-encoded: a name may hold "?", "#", "%" or spaces.
    QByteArray url = "smb://" + QUrl::toPercentEncoding(address.host) + '/' +
                     QUrl::toPercentEncoding(address.share);
    for (const QString& part : std::as_const(parts))
        url += '/' + QUrl::toPercentEncoding(part);
    address.url = url;
    address.valid = true;
    return address;
}

WriteOutcome SmbWriter::append(const QString& networkPath, const QByteArray& bytes) const {
    const SmbAddress address = smbAddress(networkPath);
    if (!address.valid)
        return WriteOutcome::failed(QStringLiteral("сетевой адрес неполный: нужны имя компьютера, "
                                                   "общая папка и имя файла"));
    const SmbLibrary& smb = SmbLibrary::get();
    if (!smb.error.isEmpty())
        return WriteOutcome::failed(smb.error);
    errno = 0;
    const Context context = connect(smb, port_, timeoutMs_);
    if (!context)
        return WriteOutcome::failed(QStringLiteral("не удалось подготовить работу с сетью (%1)")
                                        .arg(QString::fromLocal8Bit(std::strerror(errno))));
    SMBCCTX* ctx = context.get();
    errno = 0;
    // The library ignores O_APPEND: without a seek a record overwrites the
    // start of the file. Seeking to the end asks the server for the file's
    // size, which a file opened for writing only may not read, hence O_RDWR.
    SMBCFILE* file = smb.open(ctx)(ctx, address.url.constData(), O_RDWR | O_CREAT, 0644);
    if (!file)
        return failure(address);
    const off_t sizeBefore = smb.lseek(ctx)(ctx, file, 0, SEEK_END);
    if (sizeBefore < 0) {
        const WriteOutcome outcome = failure(address);
        smb.close(ctx)(ctx, file);
        return outcome;
    }
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n =
            smb.write(ctx)(ctx, file, bytes.constData() + written, size_t(bytes.size() - written));
        if (n <= 0) {
            const WriteOutcome outcome = failure(address);
            // A record cut short is taken back, so the file holds no broken record.
            smb.ftruncate(ctx)(ctx, file, sizeBefore);
            smb.close(ctx)(ctx, file);
            return outcome;
        }
        written += n;
    }
    // The server has the record once the file is closed.
    if (smb.close(ctx)(ctx, file) != 0)
        return failure(address);
    return {};
}

} // namespace platform
