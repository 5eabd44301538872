#pragma once
// The answer that carries a peer's exception: the order that raised it is
// answered by this order in request mode, and running it here raises the
// exception again, with the peer's class name and message.
#include <functional>
#include <string>

#include "objectdb/OrdresReseau.h"

namespace serverlink {

using core::String;
using core::TRef;

// The exception raised again; ClasseDistante names the peer's class.
class EExceptionDistante : public objectdb::EExceptionNet {
 public:
  EExceptionDistante(const String& AClasse, const String& AMessage)
      : objectdb::EExceptionNet(AMessage), ClasseDistante(AClasse) {}
  String ClasseDistante;
};

class TOrdreDeclencherException : public objectdb::TCommandeReseau {
  QUORVEL_CLASSE(TOrdreDeclencherException, objectdb::TCommandeReseau, QUORVEL_PROPRIETE(String, ClasseException),
                 QUORVEL_PROPRIETE(String, MessageException))

 public:
  TOrdreDeclencherException() : objectdb::TCommandeReseau(nullptr) { FAvecReponse = false; }
  [[nodiscard]] TRef<core::IResultat> TraiterOrdre() override;
};

// The answer of an order that raised AException: its class (for the
// system's own exceptions) or "Exception", and its message.
std::unique_ptr<TOrdreDeclencherException, core::TLibereur> OrdrePourException(const std::exception& AException);

// Runs an order received from a peer and gives the bytes of its answer
// (empty when none is expected): its answer part, or, when it raised, the
// exception order in request mode, after AEchec has been told. AAutour,
// when given, runs the order through the function it is handed.
std::string ExecuterEtRepondre(objectdb::TOrdreReseau& AOrdre, bool AReponseAttendue,
                               const std::function<void(const std::exception&)>& AEchec,
                               const std::function<void(const std::function<void()>&)>& AAutour = {});
// The answer bytes that raise AException at the caller.
std::string ReponseException(const std::exception& AException);

// Reads the peer's answer to AOrdre: its answer part (the result is
// parameter 0), or the peer's exception raised again here; any other order
// raises the unexpected-answer error, told to AJournal.
[[nodiscard]] TRef<core::IResultat> LireReponseOrdre(objectdb::TOrdreReseau& AOrdre, const std::string& AReponse,
                                                     const std::function<void(const std::string&)>& AJournal);

// Declares the link's own orders to the class registry, once (start-up).
void DeclarerOrdresLien();

}  // namespace serverlink
