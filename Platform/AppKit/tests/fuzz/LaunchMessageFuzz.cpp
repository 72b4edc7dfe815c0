// The message a later launch hands to the running instance: taken only when it is nothing but a
// list of URLs within the bounds, and then exactly that list.
#include "AppKit/detail/InstanceSocket.h"

#include "fuzz/FuzzTarget.h"

namespace {

using AppKit::detail::InstanceSocket;

Fuzz::Outcome decodeMessage(Fuzz::Input input)
{
    const std::string_view message(reinterpret_cast<const char*>(input.data()), input.size());
    const std::optional<std::vector<Foundation::URL>> urls = InstanceSocket::decode(message);
    if (!urls)
        return Fuzz::Outcome::refused;
    Fuzz::require(message.size() <= InstanceSocket::maximumMessageBytes, "a message past the byte bound is refused");
    Fuzz::require(urls->size() <= InstanceSocket::maximumURLCount, "a message past the URL count is refused");
    Fuzz::require(InstanceSocket::encode(*urls) == message, "a message taken is exactly the list of URLs it carries");
    return Fuzz::Outcome::accepted;
}

} // namespace

const Fuzz::Target Fuzz::target{
    .name = "launch-message",
    .run = decodeMessage,
    .tokens = {"zentrope://openAndUpdate\n", "zentrope://openAndUpdate", "\n", "\r\n", "\n\n", std::string_view("\0", 1),
               "file:///etc/passwd\n", "https://zentrope.example/\n", "%", "%0A", " ", "\xc3\xa9", "rm -rf ~\n"},
    .maximumInputSize = 80 * 1024,
    .minimumAcceptedShare = 0.05,
};
