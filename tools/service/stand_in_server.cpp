/*
 * Puts RestService behind an HTTP server on the loopback interface and makes requests fail on
 * demand. A service request takes the mutex, is noted in the list of calls, and then either meets
 * the fault set for it in Misbehave or goes on to RestService. The same mutex covers the faults,
 * so tests can change them from another thread while requests are running. StandInServer itself
 * only forwards to Http, which owns the listening thread.
 */
#include "service/stand_in_server.h"

#include <httplib.h>

#include "engine/util/enum_names.h"
#include "service/rest_service.h"

namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr const char* EVERY_METHOD = "*";
constexpr auto LONGEST_STALL = std::chrono::minutes(2);

// Promises a body and breaks off before sending it.
void HangUp(httplib::Response& response) {
    // The length of 1 is announced in the headers, and returning false makes httplib drop the
    // connection. The client sees a reply cut short, not an empty one.
    response.set_content_provider(1, "application/json", [](size_t, size_t, httplib::DataSink&) { return false; });
}

}  // namespace

class StandInServer::Http {
public:
    explicit Http(const Options& options) : _service(options) {
        _server.set_keep_alive_max_count(1);  // An idle connection would hold up the stop.
        _server.set_payload_max_length(4 << 20);
        // The default options would let two servers share a port.
        _server.set_socket_options([](socket_t socket) {
            const int on = 1;
            // With this option a new server can take a port on which connections of the last one
            // still linger.
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        // The routes must be in place before the listening thread starts to read them.
        Route();
        port = options.port == 0 ? _server.bind_to_any_port(LOOPBACK) : options.port;
        // bind_to_any_port has already bound the port it returns, or gives a negative number, so
        // bind_to_port is called only for a port that was asked for.
        if (options.port == 0 ? port < 0 : !_server.bind_to_port(LOOPBACK, port)) {
            throw std::runtime_error("cannot listen on port " + std::to_string(options.port));
        }
        // listen_after_bind blocks until the stop, hence the thread. The wait after it matters to
        // the destructor: stop() has no effect on a server that is not running yet, and join()
        // would then never return.
        _listener = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
    }

    ~Http() {
        // Wakes the stalled requests first. The listening thread ends only after its handlers do,
        // and a stall could hold it for two minutes.
        SetFault(EVERY_METHOD, Fault::None);
        _server.stop();
        _listener.join();
    }

    void SetFault(const std::string& method, Fault fault) {
        const std::lock_guard lock(_mutex);
        // A fault for every request also wipes those set for single methods. Set afterwards, None
        // for one method exempts it: after "*" with Refuse, only that method gets through.
        if (method == EVERY_METHOD) _faults.clear();
        _faults[method] = fault;
        ++_faultChanges;
        _faultChanged.notify_all();
    }

    std::vector<std::string> TakeCalls() {
        const std::lock_guard lock(_mutex);
        return std::exchange(_calls, {});
    }

    int port = 0;

private:
    using Request = httplib::Request;
    using Response = httplib::Response;

    void Route() {
        // The web edition is served from another port, and so from another origin.
        _server.set_default_headers(
            {{"Access-Control-Allow-Origin", "*"}, {"Access-Control-Allow-Headers", "Content-Type"}});
        _server.Options(".*", [](const Request&, Response& response) { response.status = 204; });

        // /services/rest/service_tracking/saveState becomes "tracking.saveState".
        _server.Post(R"(/services/rest/service_(\w+)/(\w+))", [this](const Request& request, Response& response) {
            const std::string method = request.matches[1].str() + "." + request.matches[2].str();
            std::unique_lock lock(_mutex);
            // Noted before the fault is looked up, so TakeCalls also reports the calls that were
            // never carried out.
            _calls.push_back(method);
            if (Misbehave(method, response, lock)) return;
            const RestService::Reply reply = _service.Call(method, request.body, request.get_header_value("Cookie"));
            response.status = reply.status;
            response.set_content(reply.body, "application/json");
        });
        _server.Get("/", [this](const Request&, Response& response) {
            std::unique_lock lock(_mutex);
            if (!Misbehave(EVERY_METHOD, response, lock)) response.set_content("County Seat service\n", "text/plain");
        });
        _server.Post("/fault", [this](const Request& request, Response& response) {
            const std::optional<Fault> fault = ParseEnum<Fault>(request.get_param_value("kind"));
            // SetFault takes the mutex itself, so this handler must not hold it. No fault applies
            // to this route, which can therefore always lift one.
            if (fault) SetFault(request.has_param("method") ? request.get_param_value("method") : EVERY_METHOD, *fault);
            response.status = fault ? 204 : 400;
        });
    }

    bool Misbehave(const std::string& method, Response& response, std::unique_lock<std::mutex>& lock) {
        // With no fault set for "*", the lookup adds one with the value zero, which is None.
        switch (_faults[_faults.contains(method) ? method : EVERY_METHOD]) {
            case Fault::None: return false;
            case Fault::Refuse: response.status = 503; break;
            case Fault::Empty: response.status = 200; break;
            case Fault::Garbage: response.set_content("<html>Welcome to the school network", "text/html"); break;
            case Fault::Stall:
                // The wait lets go of the mutex, so other requests and SetFault can proceed.
                // Comparing the count of changes means that any SetFault ends the stall, even one
                // that sets the same fault again.
                _faultChanged.wait_for(lock, LONGEST_STALL,
                                       [this, then = _faultChanges] { return _faultChanges != then; });
                [[fallthrough]];
            case Fault::HangUp: HangUp(response); break;
        }
        return true;
    }

    httplib::Server _server;
    std::thread _listener;

    std::mutex _mutex;  // Guards all that follows.
    RestService _service;
    std::map<std::string, Fault> _faults;
    int _faultChanges = 0;
    std::condition_variable _faultChanged;
    std::vector<std::string> _calls;
};

StandInServer::StandInServer(Options options) : _http(std::make_unique<Http>(options)) {}
// Defined here because the unique_ptr needs the complete Http to delete it.
StandInServer::~StandInServer() = default;

int StandInServer::port() const { return _http->port; }
void StandInServer::SetFault(const std::string& method, Fault fault) { _http->SetFault(method, fault); }
std::vector<std::string> StandInServer::TakeCalls() { return _http->TakeCalls(); }
