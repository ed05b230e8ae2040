/*
 * Runs HTTP requests on one background thread and hands their results back on the thread that
 * polls. Get and Post build a curl transfer and queue it with the shared Worker, which is created
 * on first use; its thread runs the transfers and stores results until PollCompleted completes the
 * requests. Callbacks therefore never run on the worker thread. Reset detaches the worker and
 * cancels what it has not delivered, and a later request starts a new one.
 */
#include "engine/io/Web.h"

#include <curl/curl.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/io/Log.h"
#include "engine/io/WebLimits.h"
#include "engine/io/WebTransport.h"
#include "engine/io/WebTrust.h"

namespace engine {
namespace {

using web_transport::Cancel;
using web_transport::Result;

// Holds what curl points into while the transfer runs: the error buffer, the headers and this
// object itself as write target. It must therefore stay at one address, which is why it is kept in
// a unique_ptr. The handle is cleaned up before the header list it refers to is freed.
struct Transfer {
    std::shared_ptr<WebRequest> request;
    CURL* easy = nullptr;
    std::string body;
    curl_slist* headers = nullptr;
    bool bodyTooBig = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    ~Transfer() {
        if (easy != nullptr) curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
};

// Taking less than is given makes curl end the transfer.
std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* opaque) {
    auto& transfer = *static_cast<Transfer*>(opaque);
    // The stored body never exceeds the limit, so the subtraction cannot go below zero. A block
    // that exactly fills the rest is still accepted.
    if (size * count > WebLimits::MaxBodyBytes - transfer.body.size()) {
        transfer.bodyTooBig = true;
        return 0;
    }
    transfer.body.append(data, size * count);
    return size * count;
}

// The mutex guards caFile, which is read as each transfer is made; a change does not reach
// transfers already built.
struct Trust {
    std::mutex mutex;
    std::string caFile;  // empty: the system's bundle
};

Trust& SharedTrust() {
    static Trust trust;
    return trust;
}

// Without a CA path as well, authorities of the system's folder would still be trusted.
void ApplyTrust(CURL* easy) {
    Trust& trust = SharedTrust();
    std::lock_guard lock(trust.mutex);
    if (trust.caFile.empty()) return;
    // curl copies this string, so caFile may change once the lock is released.
    curl_easy_setopt(easy, CURLOPT_CAINFO, trust.caFile.c_str());
    curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
}

// Unlike most string options, CURLOPT_POSTFIELDS is not copied by curl. The body stays valid
// because the transfer shares ownership of the request. The explicit size lets a body contain zero
// bytes.
void AddPostBody(Transfer& transfer) {
    const WebRequest& request = *transfer.request;
    transfer.headers = curl_slist_append(nullptr, ("Content-Type: " + request.postType).c_str());
    curl_easy_setopt(transfer.easy, CURLOPT_HTTPHEADER, transfer.headers);
    curl_easy_setopt(transfer.easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.postBody.size()));
    curl_easy_setopt(transfer.easy, CURLOPT_POSTFIELDS, request.postBody.data());
}

// When curl gives no handle, the transfer comes back with easy still null but its request set, so
// that Add can report the failure.
std::unique_ptr<Transfer> MakeTransfer(std::shared_ptr<WebRequest> request, double timeoutSeconds) {
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(request);
    transfer->easy = curl_easy_init();
    if (transfer->easy == nullptr) return transfer;
    CURL* easy = transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, transfer->request->url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, WebLimits::RedirectProtocols(transfer->request->url));
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, WebLimits::MaxRedirects);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);  // signals and worker threads do not mix
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, WebLimits::TimeoutMs(timeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "solitaire");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    ApplyTrust(easy);
    if (transfer->request->isPost) AddPostBody(*transfer);
    return transfer;
}

// Goes from the most specific cause to the least. The size limit comes first because curl itself
// would report it as a write error; its generic text for the code is the last resort, used when
// the error buffer is empty.
std::string ErrorText(const Transfer& transfer, CURLcode code) {
    if (transfer.bodyTooBig)
        return "the response body is larger than " + std::to_string(WebLimits::MaxBodyBytes >> 20) + " MB";
    // curl would only say that plain http is "not supported or disabled".
    char* reached = nullptr;
    curl_easy_getinfo(transfer.easy, CURLINFO_EFFECTIVE_URL, &reached);
    if (code == CURLE_UNSUPPORTED_PROTOCOL && reached != nullptr && WebLimits::IsDowngrade(transfer.request->url, reached))
        return "refused a redirect from https to plain http (" + std::string(reached) + ")";
    return transfer.errorBuffer[0] != '\0' ? transfer.errorBuffer : curl_easy_strerror(code);
}

// An HTTP error status is not a failure here: a 404 arrives as CURLE_OK and is returned with its
// code and body. Failed means that curl could not complete the transfer.
Result Finish(Transfer& transfer, CURLcode code) {
    Result result;
    result.request = transfer.request;
    if (code != CURLE_OK) {
        result.failed = true;
        result.error = ErrorText(transfer, code);
        return result;
    }
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &result.code);
    result.body = std::move(transfer.body);
    return result;
}

// Owns the curl multi handle and the thread that drives it. Only the worker thread touches the
// multi handle and the running transfers; the main thread hands work over through `incoming_`
// and takes results from `results_`, both under the mutex.
class Worker {
public:
    // Members are built in the order they are declared, so multi_ is ready before the thread
    // starts.
    Worker() : multi_(curl_multi_init()), thread_([this] { Run(); }) {}

    // The wakeup cuts a waiting poll short so that the thread sees stop_ at once. The multi handle
    // may be cleaned up only after the join, since Run uses it to its end.
    ~Worker() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        curl_multi_wakeup(multi_);
        thread_.join();
        curl_multi_cleanup(multi_);
    }

    void Add(std::shared_ptr<WebRequest> request, double timeoutSeconds) {
        // Built before taking the lock, so the worker thread is not held up meanwhile.
        auto transfer = MakeTransfer(std::move(request), timeoutSeconds);
        std::lock_guard lock(mutex_);
        owners_.push_back(transfer->request);
        // A request that never started still gets a result, so its owner hears of it through the
        // normal poll. It is not counted in active_, because CollectFinished would never count it
        // down.
        if (transfer->easy == nullptr) {
            results_.push_back({transfer->request, true, "could not create a transfer", 0, {}});
            return;
        }
        ++active_;
        incoming_.push_back(std::move(transfer));
        curl_multi_wakeup(multi_);
    }

    // From here on the worker no longer lists these requests, so Undelivered leaves them out and
    // the caller must complete or cancel each one.
    std::vector<Result> TakeResults() {
        std::lock_guard lock(mutex_);
        for (const auto& result : results_) std::erase(owners_, result.request);
        return std::exchange(results_, {});
    }

    // Idle means that no transfer is queued or running; finished results may still wait for a
    // poll. Returns false when the time runs out first.
    bool WaitIdle(double timeoutSeconds) {
        std::unique_lock lock(mutex_);
        return idle_.wait_for(lock, std::chrono::duration<double>(timeoutSeconds), [this] { return active_ == 0; });
    }

    // Every request handed to this worker and not yet delivered.
    std::vector<std::shared_ptr<WebRequest>> Undelivered() {
        std::lock_guard lock(mutex_);
        return owners_;
    }

private:
    void Run() {
        while (TakeIncoming()) {
            int running = 0;
            // Drives the transfers without blocking; the waiting happens in the poll below, for at
            // most a second. A wakeup sent before that poll begins makes it return at once, so
            // work added in between is not delayed.
            curl_multi_perform(multi_, &running);
            CollectFinished();
            curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
        }
        // A handle must leave the multi handle before it is cleaned up, which clearing the map
        // does by destroying the transfers.
        for (auto& [easy, transfer] : running_) curl_multi_remove_handle(multi_, easy);
        running_.clear();
    }

    // Starts the transfers handed over; false when the worker is asked to stop.
    bool TakeIncoming() {
        std::lock_guard lock(mutex_);
        if (stop_) return false;
        for (auto& transfer : incoming_) {
            curl_multi_add_handle(multi_, transfer->easy);
            running_.emplace(transfer->easy, std::move(transfer));
        }
        incoming_.clear();
        return true;
    }

    void CollectFinished() {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            const auto found = running_.find(message->easy_handle);
            // The order matters: Finish still reads from the easy handle, and the message is not
            // valid after the handle is removed. Erasing the entry then destroys the transfer and
            // its handle.
            Result result = Finish(*found->second, message->data.result);
            curl_multi_remove_handle(multi_, message->easy_handle);
            running_.erase(found);
            std::lock_guard lock(mutex_);
            // The result is stored under the same lock that lowers the count, so a caller woken
            // from WaitIdle finds it in the next poll.
            results_.push_back(std::move(result));
            if (--active_ == 0) idle_.notify_all();
        }
    }

    CURLM* multi_;
    std::mutex mutex_;
    std::condition_variable idle_;
    std::vector<std::unique_ptr<Transfer>> incoming_;
    std::vector<Result> results_;
    // Requests accepted and not yet taken by TakeResults, including those that failed to start;
    // Reset cancels from this list.
    std::vector<std::shared_ptr<WebRequest>> owners_;
    // Transfers queued or running: raised in Add, lowered in CollectFinished.
    int active_ = 0;
    bool stop_ = false;
    // Used without the lock, because only the worker thread touches it.
    std::map<CURL*, std::unique_ptr<Transfer>> running_;
    std::thread thread_;  // last, so it starts after every other member exists
};

std::mutex& WorkerMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<Worker>& SharedWorker() {
    static std::shared_ptr<Worker> worker;
    return worker;
}

// Without create, the result is null when no worker exists, so polling does not start a thread.
// The caller's shared_ptr keeps the worker alive even if Reset drops the shared one meanwhile.
// curl's global setup runs once per process, however many workers follow.
std::shared_ptr<Worker> CurrentWorker(bool create) {
    static std::once_flag curlReady;
    std::lock_guard lock(WorkerMutex());
    if (!SharedWorker() && create) {
        std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        SharedWorker() = std::make_shared<Worker>();
    }
    return SharedWorker();
}

}  // namespace

void web_trust::UseCaFile(std::string caFile) {
    Trust& trust = SharedTrust();
    std::lock_guard lock(trust.mutex);
    trust.caFile = std::move(caFile);
}

std::shared_ptr<WebRequest> WebRequests::Get(const std::string& url, double timeoutSeconds) {
    auto request = std::make_shared<WebRequest>(url);
    CurrentWorker(true)->Add(request, timeoutSeconds);
    return request;
}

std::shared_ptr<WebRequest> WebRequests::Post(const std::string& url, std::string body, std::string contentType,
                                              double timeoutSeconds) {
    auto request = std::make_shared<WebRequest>(url, std::move(body), std::move(contentType));
    CurrentWorker(true)->Add(request, timeoutSeconds);
    return request;
}

void WebRequests::PollCompleted() {
    const auto worker = CurrentWorker(false);
    if (!worker) return;
    // The results were moved out and the lock released, so a callback may start new requests.
    for (auto& result : worker->TakeResults()) {
        // A callback that resets the web layer cancels what this poll has not delivered yet.
        if (CurrentWorker(false) != worker) {
            Cancel(*result.request);
            continue;
        }
        result.request->Complete(result.failed, std::move(result.error), result.code, std::move(result.body));
    }
}

bool WebRequests::WaitIdle(double timeoutSeconds) {
    const auto worker = CurrentWorker(false);
    return !worker || worker->WaitIdle(timeoutSeconds);
}

void WebRequests::Reset() {
    web_trust::UseCaFile({});
    std::shared_ptr<Worker> worker;
    {
        std::lock_guard lock(WorkerMutex());
        // The lock covers just the exchange, so stopping the thread and cancelling requests happen
        // without holding it.
        worker = std::exchange(SharedWorker(), nullptr);
    }
    if (!worker) return;
    // Copied while the worker still exists. A transfer that finishes after this point is cancelled
    // all the same, as its result is never taken. When a callback calls Reset, PollCompleted still
    // holds the worker, so its thread ends when that poll returns.
    const auto undelivered = worker->Undelivered();
    worker.reset();  // stops the thread, abandoning running transfers
    for (const auto& request : undelivered) Cancel(*request);
}

}  // namespace engine
