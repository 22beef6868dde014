// Memory of a large download from a fast local server: the asynchronous HTTP client streams the
// body to its file, so the peak resident size stays near the program's own, whatever the size
// and speed. The server runs in a thread of its own and writes as fast as the socket takes.
// Argument: the size in MiB (default 1024).
#include "platform/AsyncHttpClient.h"

#include <arpa/inet.h>
#include <cstdio>
#include <cstdlib>
#include <netinet/in.h>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QUrl>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr qint64 kMiB = 1024 * 1024;
// The reply's read buffer: the least that a streamed download holds.
constexpr qint64 kReadBufferFloor = 4 * kMiB;

double peakResidentMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB
}

// Answers one GET with a body of the given size, as fast as the socket takes it.
class FastServer {
public:
    explicit FastServer(qint64 bytes) : bytes_(bytes) {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener_, 1);
        socklen_t length = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~FastServer() {
        thread_.join();
        close(listener_);
    }
    int Port() const { return port_; }

private:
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
        const std::string headers =
            "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(bytes_) + "\r\nConnection: close\r\n\r\n";
        send(connection, headers.data(), headers.size(), MSG_NOSIGNAL);
        const std::string piece(static_cast<size_t>(kMiB), 'd');
        for (qint64 left = bytes_; left > 0;) {
            const ssize_t sent = send(connection, piece.data(),
                                      static_cast<size_t>(std::min<qint64>(left, kMiB)), MSG_NOSIGNAL);
            if (sent <= 0)
                break;
            left -= sent;
        }
        close(connection);
    }

    qint64 bytes_;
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
    void Event_Error(int code) override { std::fprintf(stderr, "error %d\n", code); }
    void Event_RequestEnded() override { QCoreApplication::quit(); }
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const qint64 mebibytes = argc > 1 ? std::atoll(argv[1]) : 1024;
    QTemporaryDir folder;
    FastServer server(mebibytes * kMiB);
    Download download;
    const double baseline = peakResidentMiB();

    QElapsedTimer clock;
    clock.start();
    download.Get(QUrl(QStringLiteral("http://127.0.0.1:%1/big").arg(server.Port())),
                 QDir(folder.path()).filePath(QStringLiteral("big.bin")));
    QCoreApplication::exec();
    const double seconds = static_cast<double>(clock.elapsed()) / 1000.0;
    const double peak = peakResidentMiB();

    std::printf("download_mib: %lld\n", static_cast<long long>(mebibytes));
    std::printf("complete: %s\n", download.complete && download.received == mebibytes * kMiB ? "yes" : "no");
    std::printf("throughput_mib_per_s: %.0f\n", static_cast<double>(mebibytes) / seconds);
    std::printf("baseline_rss_mib: %.1f\n", baseline);
    std::printf("peak_rss_mib: %.1f\n", peak);
    std::printf("growth_mib: %.1f\n", peak - baseline);
    std::printf("ratio_to_read_buffer_floor: %.2f\n", (peak - baseline) / (kReadBufferFloor / double(kMiB)));
    return download.complete ? 0 : 1;
}
