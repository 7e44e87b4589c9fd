/*
 * Runs a StandInServer as a program of its own until SIGINT or SIGTERM arrives. Run gathers the
 * options and accounts from the command line and the key from the environment, starts the server,
 * prints its address and waits. Failures travel as exceptions to main, which prints them and
 * returns a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <csignal>

#include "service/stand_in_server.h"

namespace {

constexpr const char* FOOTER = R"(The key that calls are signed with comes from COUNTY_API_KEY.
To make it misbehave: POST /fault?method=tracking.saveState&kind=Refuse
The kinds are Refuse, Stall, HangUp, Empty, Garbage and None. With no method, every request is affected.)";

// The callback keeps the name pointer and a reference to accounts, so both must last until the
// parse is over.
void AddAccountOption(CLI::App& program, const char* name, const char* help, bool verified,
                      std::vector<StandInServer::Account>& accounts) {
    const auto add = [name, verified, &accounts](const std::vector<std::string>& values) {
        for (const std::string& value : values) {
            // Splits at the first colon, so a password may contain more of them: "tester:a:b" has
            // the password "a:b". An empty name is refused.
            const size_t colon = value.find(':');
            if (colon == 0 || colon == value.npos) throw CLI::ValidationError(name, "expected NAME:PASSWORD");
            accounts.push_back({value.substr(0, colon), value.substr(colon + 1), verified});
        }
    };
    program.add_option_function<std::vector<std::string>>(name, add, help)->type_name("NAME:PASSWORD");
}

int Run(int argc, char** argv) {
    StandInServer::Options options;
    CLI::App program("A stand-in for the publisher's web service, on the loopback interface.", "county-service");
    program.footer(FOOTER);
    program.add_option("--port", options.port, "0, the default, picks a free one")->check(CLI::Range(0, 65535));
    AddAccountOption(program, "--user", "An account; may be repeated", true, options.accounts);
    AddAccountOption(program, "--unverified", "An account that is not verified yet", false, options.accounts);
    try {
        program.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // Leaves before the key is looked up, so that help can be shown without one.
        return program.exit(request);
    }

    const char* key = std::getenv("COUNTY_API_KEY");
    if (!key || !*key) throw std::runtime_error("COUNTY_API_KEY is not set");
    options.apiKey = key;

    // Blocked before the server's threads exist, so that only this one takes them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // New threads inherit this mask. A thread without it could take the signal, whose default
    // action ends the process before sigwait returns.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const StandInServer server(options);
    // Flushed at once, so that whoever started the program can read the address, with the port
    // picked for 0, while it runs.
    std::cout << "Listening on " << server.url() << std::endl;
    int received = 0;
    // Waiting here turns the signal into a normal return, on which the server's destructor runs.
    sigwait(&stopSignals, &received);
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "county-service: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
