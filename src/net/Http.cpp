/*
 * Runs one HTTP exchange per call on a fresh curl handle and turns the outcome into an
 * HttpResponse. Both entry points fill an Exchange, get a configured handle from newHandle, add
 * body and headers, and pass the result of runTransfer to finish. The Exchange links the callbacks
 * to finish: they set flags in it that explain an abort better than curl's own code does. Whatever
 * curl holds by pointer, such as the Exchange, the error buffer and the header list, must outlive
 * runTransfer, so it is kept in locals of the entry point.
 */
#include "Http.h"

#include "Transfer.h"

#include <curl/curl.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <QFileInfo>
#include <QMimeDatabase>

#include <memory>
#include <mutex>

namespace net {
namespace {

// curl_global_init must run before the first handle is made. call_once keeps it to one run, and
// threads arriving at the same moment wait for it to end.
void initialiseCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct EasyDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
struct MimeDeleter {
    void operator()(curl_mime* mime) const { curl_mime_free(mime); }
};
using Easy = std::unique_ptr<CURL, EasyDeleter>;
using HeaderList = std::unique_ptr<curl_slist, ListDeleter>;
using Mime = std::unique_ptr<curl_mime, MimeDeleter>;

// What the callbacks of one exchange share.
struct Exchange {
    // Borrowed from the caller of the exchange, and read by the callbacks until the transfer ends.
    const HttpOptions* options = nullptr;
    QByteArray body;
    bool oversized = false;
    bool caFileUnreadable = false;
};

// Runs on the transfer's thread; nothing may leave it by exception.
size_t receive(char* data, size_t size, size_t count, void* user) noexcept {
    auto* exchange = static_cast<Exchange*>(user);
    const size_t bytes = size * count;
    // Counted as the bytes arrive, so an answer that announces no length is capped too. A body of
    // exactly the limit passes: with 16777216 allowed, one byte more ends the transfer.
    if (exchange->body.size() + qint64(bytes) > exchange->options->maxResponseBytes) {
        exchange->oversized = true;
        return 0;  // makes curl end the transfer with a write error
    }
    try {
        exchange->body.append(data, qsizetype(bytes));
    } catch (...) {
        // Running out of memory is reported like an answer over the limit, because the exception
        // must not pass through curl's C code.
        exchange->oversized = true;
        return 0;
    }
    return bytes;
}

// Adds the extra CA file's certificates to the store curl already filled from the system's.
CURLcode addExtraCertificates(CURL*, void* sslContext, void* user) noexcept {
    auto* exchange = static_cast<Exchange*>(user);
    const QByteArray path = exchange->options->extraCaFile.toLocal8Bit();
    std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(path.constData(), "r"), &BIO_free);
    if (!file) {
        exchange->caFileUnreadable = true;
        return CURLE_SSL_CACERT_BADFILE;
    }
    X509_STORE* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(sslContext));
    int added = 0;
    // Null comes at the end of the file or at a block that cannot be read, and ends the loop. The
    // store takes its own reference, so this one is released whether or not the certificate was
    // added.
    while (X509* certificate = PEM_read_bio_X509(file.get(), nullptr, nullptr, nullptr)) {
        if (X509_STORE_add_cert(store, certificate) == 1)
            ++added;
        X509_free(certificate);
    }
    // A file that yields no certificate fails the connection instead of going on with the system's
    // store alone.
    if (added == 0) {
        exchange->caFileUnreadable = true;
        return CURLE_SSL_CACERT_BADFILE;
    }
    return CURLE_OK;
}

// curl_easy_setopt is variadic and converts nothing, so T must be exactly the type the option
// expects: 1L and not 1 for a long, curl_off_t for the _LARGE options.
template <typename T>
void set(CURL* handle, CURLoption option, T value) {
    curl_easy_setopt(handle, option, value);
}

// Options every exchange shares; the safety settings are not configurable on purpose.
Easy newHandle(const QByteArray& url, Exchange& exchange, char* errorBuffer) {
    initialiseCurl();
    Easy easy(curl_easy_init());
    if (!easy)
        return easy;
    CURL* h = easy.get();
    // Time-outs of zero or less are replaced below by 10 and 60 seconds, since curl takes a total
    // time-out of 0 as no limit.
    const HttpOptions& o = *exchange.options;
    set(h, CURLOPT_URL, url.constData());
    set(h, CURLOPT_PATH_AS_IS, 1L);
    set(h, CURLOPT_PROTOCOLS_STR, "http,https");
    set(h, CURLOPT_FOLLOWLOCATION, 0L);
    set(h, CURLOPT_PROXY, "");
    set(h, CURLOPT_NOSIGNAL, 1L);
    set(h, CURLOPT_FORBID_REUSE, 1L);
    set(h, CURLOPT_FRESH_CONNECT, 1L);
    set(h, CURLOPT_SSL_SESSIONID_CACHE, 0L);
    set(h, CURLOPT_SSL_VERIFYPEER, 1L);
    set(h, CURLOPT_SSL_VERIFYHOST, 2L);
    set(h, CURLOPT_CONNECTTIMEOUT_MS, o.connectTimeoutMs > 0 ? o.connectTimeoutMs : 10'000L);
    set(h, CURLOPT_TIMEOUT_MS, o.totalTimeoutMs > 0 ? o.totalTimeoutMs : 60'000L);
    set(h, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(o.maxResponseBytes));
    set(h, CURLOPT_WRITEFUNCTION, &receive);
    set(h, CURLOPT_WRITEDATA, static_cast<void*>(&exchange));
    set(h, CURLOPT_ERRORBUFFER, errorBuffer);
    if (!o.extraCaFile.isEmpty()) {
        set(h, CURLOPT_SSL_CTX_FUNCTION, &addExtraCertificates);
        set(h, CURLOPT_SSL_CTX_DATA, static_cast<void*>(&exchange));
    }
    return easy;
}

// A name with a colon and nothing after it tells curl to drop that header. curl copies each line,
// so the temporary text may go at once.
HeaderList headerList(const HttpHeaders& headers) {
    curl_slist* list = nullptr;
    // curl's own defaults that HTTP does not require are left out.
    for (const char* line : {"Accept:", "Expect:"}) list = curl_slist_append(list, line);
    for (const auto& [name, value] : headers)
        list = curl_slist_append(list, QByteArray(name + ": " + value).constData());
    return HeaderList(list);
}

// The first matching test wins, so their order matters. A cancellation comes first, then the flags
// set by the callbacks, which curl would show only as a general write or certificate error, then
// curl's own code and last the HTTP status.
HttpResponse finish(CURL* handle, const TransferOutcome& outcome, Exchange& exchange,
                    const char* errorBuffer) {
    const CURLcode code = outcome.code;
    HttpResponse response;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &response.status);
    long requestBytes = 0;
    curl_easy_getinfo(handle, CURLINFO_REQUEST_SIZE, &requestBytes);
    // A refused connection leaves both values at 0 and gives false; a status proves that the
    // server saw the request.
    response.requestSent = requestBytes > 0 || response.status != 0;
    if (outcome.cancelled) {
        response.cancelled = true;
        response.error = QStringLiteral("Falha na comunicação: operação cancelada pelo usuário");
        return response;
    }
    if (exchange.oversized || code == CURLE_FILESIZE_EXCEEDED) {
        response.error = QStringLiteral("Falha na comunicação: a resposta excede o limite de %1 bytes")
                             .arg(exchange.options->maxResponseBytes);
        return response;
    }
    if (exchange.caFileUnreadable) {
        response.failure = TransferFailure::CertificateRefused;
        response.error =
            QStringLiteral("Falha na comunicação: arquivo de certificados não pôde ser lido (%1)")
                .arg(exchange.options->extraCaFile);
        return response;
    }
    if (code != CURLE_OK) {
        response.failure = failureOf(code);
        // curl does not fill the buffer for every error; the general text of the code then stands
        // in.
        QString detail = QString::fromUtf8(errorBuffer).trimmed();
        if (detail.isEmpty())
            detail = QString::fromUtf8(curl_easy_strerror(code));
        response.error = QStringLiteral("Falha na comunicação: ") + detail;
        return response;
    }
    // Redirections are not followed, so a 302 ends here as an error, with failure left at None
    // because an answer did arrive.
    if (response.status < 200 || response.status > 299) {
        response.error = QStringLiteral("Falha na comunicação: o servidor respondeu com o status HTTP %1")
                             .arg(response.status);
        return response;
    }
    response.ok = true;
    response.body = std::move(exchange.body);
    return response;
}

HttpResponse noHandle() {
    HttpResponse response;
    response.error = QStringLiteral("Falha na comunicação: cliente HTTP indisponível");
    return response;
}

}  // namespace

HttpResponse perform(const HttpRequest& request, const HttpOptions& options) {
    Exchange exchange;
    exchange.options = &options;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    const QByteArray url = request.url.toUtf8();
    Easy easy = newHandle(url, exchange, errorBuffer);
    if (!easy)
        return noHandle();
    CURL* h = easy.get();
    switch (request.method) {
        case HttpMethod::Get:
            set(h, CURLOPT_HTTPGET, 1L);
            break;
        // PUT uses the POST setup and then replaces only the method word. curl keeps a pointer to
        // the body without copying it, so request.body must stay unchanged until the transfer
        // ends; the explicit size lets it hold zero bytes.
        case HttpMethod::Post:
        case HttpMethod::Put:
            set(h, CURLOPT_POST, 1L);
            set(h, CURLOPT_POSTFIELDS, request.body.constData());
            set(h, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
            if (request.method == HttpMethod::Put)
                set(h, CURLOPT_CUSTOMREQUEST, "PUT");
            break;
    }
    const HeaderList headers = headerList(request.headers);
    set(h, CURLOPT_HTTPHEADER, headers.get());
    return finish(h, runTransfer(h, options), exchange, errorBuffer);
}

HttpResponse postMultipart(const QString& url, const HttpHeaders& headers, const std::vector<FormPart>& parts,
                           const HttpOptions& options) {
    Exchange exchange;
    exchange.options = &options;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    const QByteArray urlBytes = url.toUtf8();
    Easy easy = newHandle(urlBytes, exchange, errorBuffer);
    if (!easy)
        return noHandle();
    CURL* h = easy.get();
    // Declared after the handle it belongs to, so it is freed before that handle.
    Mime mime(curl_mime_init(h));
    for (const FormPart& part : parts) {
        curl_mimepart* field = curl_mime_addpart(mime.get());
        curl_mime_name(field, part.name.constData());
        curl_mime_data(field, part.data.constData(), size_t(part.data.size()));
        // A file name is what makes the part a file. A text field gets neither name nor type, and
        // a file without a type goes as plain bytes.
        if (part.fileName) {
            curl_mime_filename(field, part.fileName->toUtf8().constData());
            curl_mime_type(field, part.contentType.isEmpty() ? "application/octet-stream"
                                                             : part.contentType.constData());
        }
    }
    set(h, CURLOPT_MIMEPOST, mime.get());
    const HeaderList headerLines = headerList(headers);
    set(h, CURLOPT_HTTPHEADER, headerLines.get());
    return finish(h, runTransfer(h, options), exchange, errorBuffer);
}

// Goes by the extension alone and does not open the file: "docs/nota.pdf" is cut to "nota.pdf" and
// gives application/pdf. An unknown extension gives Qt's default, application/octet-stream.
QByteArray contentTypeForFile(const QString& fileName) {
    const QMimeDatabase database;
    return database.mimeTypeForFile(QFileInfo(fileName).fileName(), QMimeDatabase::MatchExtension)
        .name()
        .toUtf8();
}

}  // namespace net
