#pragma once
// The antivirus scanner's client: one synchronous ICAP exchange per stored
// file over a fresh stream socket, to a daemon of this machine only (an IPv4
// loopback address, or a local stream socket named by its path). Connecting,
// sending and receiving each have their own time-out.
//
// The whole message is sent, however many calls the socket needs; the answer
// is read until its header's CR LF CR LF, the peer's close, the end of the
// answer buffer or the time-out, so an answer cut in segments is read whole.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

struct TDestinationIcap {
  // Network order, as written "a.b.c.d"; used when CheminSocketLocale is empty.
  std::array<uint8_t, 4> AdresseIPv4{127, 0, 0, 1};
  uint16_t Port = 1344;
  // A local stream socket's path, used in place of the address when given.
  std::string CheminSocketLocale;
};

// 127.0.0.0/8.
bool EstAdresseBouclage(const std::array<uint8_t, 4>& AAdresse);

// The RESPMOD request of a scan: the ICAP header for AHote and AAgent, the
// encapsulated request line for ANomRequete, the response header, then the
// content as one chunk (size in upper-case hexadecimal) and the last chunk.
// Every text is taken as ASCII bytes.
std::string MessageIcap(std::string_view AHote, std::string_view AAgent, std::string_view ANomRequete,
                        const uint8_t* AContenu, size_t ATaille);

enum class TIssueIcap { Reponse, EchecConnexion, EchecEnvoi, EchecReception };

struct TReponseIcap {
  TIssueIcap Issue = TIssueIcap::EchecConnexion;
  // errno of the failed step (ETIMEDOUT for a time-out, EACCES for an
  // address off this machine, 0 for a close before any byte).
  int CodeErreur = 0;
  // The bytes received (at least one when Issue is Reponse).
  std::string Octets;
};

// Sends AMessage and reads at most ACapaciteReponse bytes of answer. A
// destination off loopback is refused before any socket is opened.
TReponseIcap EchangerIcap(const TDestinationIcap& ADestination, std::string_view AMessage, size_t ACapaciteReponse,
                          int ADelaiMs = 3000);

// The answer's header: the bytes before the first CR LF CR LF, all of them
// when there is none.
std::string_view EnteteReponseIcap(std::string_view AOctets);

}  // namespace platform
