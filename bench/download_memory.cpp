// Memory of the program's HTTP answers from a fast local server, for every way a body can be
// delimited: with a Content-Length, chunked, ended by a close, and gzip-encoded (ended by a
// close; a thousandfold bomb for the endless answers). Four clients as the program uses them: the synchronous
// client with the availability limit (64 KiB) and the add-on word limit (4 MiB), whose bodies are endless;
// the asynchronous client posting with the update-check limit (1 MiB), endless too; and the asynchronous
// download that streams a finite body of the given size to its file. The server runs in a thread of its own
// and writes as fast as the socket takes. Each case runs in a process of its own, so that its
// peak resident size is its own; the floor is the 4 MiB read buffer of a streamed download.
// Argument: the size of the streamed download in MiB (default 1024).
#include "platform/AsyncHttpClient.h"
#include "platform/HttpClient.h"
#include "tests/support/LoopbackListener.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <zlib.h>

namespace {

constexpr qint64 kMiB = 1024 * 1024;
constexpr qint64 kReadBufferFloor = 4 * kMiB;
constexpr qint64 kEndless = -1;

double peakResidentMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB
}

enum class Encoding { Length, Chunked, Close, Gzip };
constexpr const char* kEncodings[] = {"length", "chunked", "close", "gzip"};
constexpr const char* kClients[] = {"sync-64k", "sync-4m", "async-1m", "async-stream"};

// One MiB of the body as it goes out: plain, or a gzip member cut at a full flush, so that every
// piece after the first (which carries the gzip header) is the same bytes. A bomb inflates a
// thousandfold (one letter repeated); otherwise the text is letters in no order, which inflates
// less than twofold, as a compressed download does.
class BodyPieces {
public:
    BodyPieces(bool gzip, bool bomb) {
        std::string plain(static_cast<size_t>(kMiB), 'd');
        if (!bomb) {
            quint32 state = 1;
            for (char& c : plain)
                c = static_cast<char>('a' + ((state = state * 1103515245u + 12345u) >> 16) % 16);
        }
        if (!gzip) {
            first_ = next_ = plain;
            return;
        }
        z_stream stream{};
        deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
        first_ = deflatePiece(stream, plain);
        next_ = deflatePiece(stream, plain);
        deflateEnd(&stream);
    }
    const std::string& Piece(qint64 n) const { return n == 0 ? first_ : next_; }

private:
    static std::string deflatePiece(z_stream& stream, const std::string& plain) {
        std::string out(static_cast<size_t>(deflateBound(&stream, plain.size())), '\0');
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.data()));
        stream.avail_in = static_cast<uInt>(plain.size());
        stream.next_out = reinterpret_cast<Bytef*>(out.data());
        stream.avail_out = static_cast<uInt>(out.size());
        deflate(&stream, Z_FULL_FLUSH);
        out.resize(out.size() - stream.avail_out);
        return out;
    }
    std::string first_, next_;
};

// Answers one request with a body of the given size in MiB (kEndless: until the client goes).
class FastServer {
public:
    FastServer(Encoding encoding, qint64 mebibytes) : encoding_(encoding), mebibytes_(mebibytes) {
        listener_ = ListenOnLoopback(&port_);
        thread_ = std::thread([this] { serve(); });
    }
    ~FastServer() {
        thread_.join();
        close(listener_);
    }
    int Port() const { return port_; }

private:
    std::string headers() const {
        std::string head = "HTTP/1.1 200 OK\r\nConnection: close\r\n";
        if (encoding_ == Encoding::Length) {
            const qint64 bytes = mebibytes_ == kEndless ? qint64(1) << 40 : mebibytes_ * kMiB;
            head += "Content-Length: " + std::to_string(bytes) + "\r\n";
        } else if (encoding_ == Encoding::Chunked) {
            head += "Transfer-Encoding: chunked\r\n";
        } else if (encoding_ == Encoding::Gzip) {
            head += "Content-Encoding: gzip\r\n";
        }
        return head + "\r\n";
    }
    bool sendAll(int connection, const std::string& bytes) const {
        for (size_t sent = 0; sent < bytes.size();) {
            const ssize_t n = send(connection, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            sent += static_cast<size_t>(n);
        }
        return true;
    }
    void serve() {
        const int connection = accept(listener_, nullptr, nullptr);
        std::string request;
        char buffer[4096];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
            if (got <= 0)
                break;
            request.append(buffer, static_cast<size_t>(got));
        }
        const BodyPieces pieces(encoding_ == Encoding::Gzip, mebibytes_ == kEndless);
        bool open = sendAll(connection, headers());
        for (qint64 n = 0; open && (mebibytes_ == kEndless || n < mebibytes_); ++n) {
            const std::string& piece = pieces.Piece(n);
            if (encoding_ == Encoding::Chunked) {
                char size[32];
                std::snprintf(size, sizeof size, "%zx\r\n", piece.size());
                open = sendAll(connection, size + piece + "\r\n");
            } else {
                open = sendAll(connection, piece);
            }
        }
        if (open && encoding_ == Encoding::Chunked)
            sendAll(connection, "0\r\n\r\n");
        close(connection);
    }

    Encoding encoding_;
    qint64 mebibytes_;
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
};

class Download : public platform::AsyncHttpClient {
public:
    qint64 received = 0;
    bool complete = false;

protected:
    void Event_ReceiveProgress(qint64 bytes, qint64, const QByteArray&) override { received = bytes; }
    void Event_DownloadComplete(const QUrl&, int, const platform::HttpHeaders&, const QString&) override {
        complete = true;
    }
    void Event_RequestEnded() override { QCoreApplication::quit(); }
};

// Runs one case in this process; prints its growth in MiB and whether it ended as it should: an
// endless answer refused at its limit, a streamed one complete.
int runCase(const QString& client, Encoding encoding, qint64 streamMiB) {
    const bool streamed = client == u"async-stream";
    FastServer server(encoding, streamed ? streamMiB : kEndless);
    const QUrl url(QStringLiteral("http://127.0.0.1:%1/answer").arg(server.Port()));
    QTemporaryDir folder;
    const double baseline = peakResidentMiB();
    bool asExpected = false;
    if (client.startsWith(u"sync")) {
        platform::HttpClient http;
        http.SetAnswerLimit(client == u"sync-64k" ? 64 * 1024 : 4 * kMiB);
        asExpected = http.Post(url, std::chrono::seconds(30)).isEmpty();
    } else {
        Download download;
        download.SetAnswerLimit(streamed ? 0 : kMiB);
        const QString file = QDir(folder.path()).filePath(QStringLiteral("answer.bin"));
        if (streamed)
            download.Get(url, file);
        else
            download.Post(url, file); // as the update check asks
        QCoreApplication::exec();
        // A compressed answer is taken as it is sent: the download holds its compressed bytes.
        const bool whole = encoding == Encoding::Gzip || download.received == streamMiB * kMiB;
        asExpected = streamed ? download.complete && whole : !download.complete;
    }
    std::printf("%.1f %s\n", peakResidentMiB() - baseline, asExpected ? "yes" : "no");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc == 5 && std::strcmp(argv[1], "--case") == 0)
        return runCase(QString::fromUtf8(argv[2]), static_cast<Encoding>(std::atoi(argv[3])),
                       std::atoll(argv[4]));

    const qint64 streamMiB = argc > 1 ? std::atoll(argv[1]) : 1024;
    std::printf("stream_mib: %lld\n", static_cast<long long>(streamMiB));
    double worst = 0;
    bool allAsExpected = true;
    for (const char* client : kClients) {
        for (int encoding = 0; encoding < 4; ++encoding) {
            QProcess run;
            run.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--case"), QString::fromUtf8(client), QString::number(encoding),
                       QString::number(streamMiB)});
            run.waitForFinished(-1);
            const QStringList figures = QString::fromUtf8(run.readAllStandardOutput()).split(u' ');
            const double growth = figures.value(0).toDouble();
            const bool asExpected = figures.value(1).trimmed() == u"yes";
            std::printf("growth_mib_%s_%s: %.1f%s\n", client, kEncodings[encoding], growth,
                        asExpected ? "" : " (did not end as expected)");
            worst = std::max(worst, growth);
            allAsExpected = allAsExpected && asExpected;
        }
    }
    std::printf("worst_growth_mib: %.1f\n", worst);
    std::printf("ratio_to_read_buffer_floor: %.2f\n", worst / (kReadBufferFloor / double(kMiB)));
    return allAsExpected ? 0 : 1;
}
