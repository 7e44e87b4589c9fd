#pragma once

#include <map>
#include <string>

#include "engine/util/event.h"
#include "engine/util/service.h"

/// Calls by name between the game and the web page that hosts it. Texts cross as data and are never evaluated.
class PageCalls : public Service<PageCalls> {
public:
    /// Calls a function of the page, such as "plexa.save". A missing function, or page, is logged and harms nothing.
    static void Call(const std::string& function);
    static void Call(const std::string& function, const std::string& argument);

    /// Lets the page call `object.method` for as long as the owner lives; nothing else can be reached from outside.
    /// The handler is a method of the owner or a lambda, taking one text or none.
    template <class Owner, class Handler>
    static void Expose(const std::string& object, const std::string& method, Owner* owner, Handler handler) {
        Get()._exposed[{object, method}].Add(owner, std::move(handler));
    }

    /// A call from the page, as the platform or a test reports it.
    static void Receive(const std::string& object, const std::string& method, const std::string& argument = "");

private:
    std::map<std::pair<std::string, std::string>, Event<const std::string&>> _exposed;
};
