#pragma once
// The web-side services of the product base: the messages the web server
// reads for a client, and the processing of web entries.
//
// The messages go to a store the process registers in the extensions
// dictionary under kGuidMagasinMessagesALire; this program registers none,
// so GetMessages answers nil with a nil list. Both operations of
// the messages service, like the reading of a category image, are allowed
// during a temporary consultation and in exclusive mode.
#include <vector>

#include "model/contracts/Contrats.h"
#include "model/contracts/DictionnaireFlux.h"
#include "services/product/LignesContrats.h"

#include "services/shared/DefinitionProxies.h"

namespace services::product {

using core::String;
using core::TRef;

using shared::AutoriserOperations;

inline constexpr TGUID kGuidMagasinMessagesALire = core::GuidDe("{0B0D7AD1-122B-4870-9C9C-F9B073D607F2}");

// What a messages store answers, per base (its name on disk).
struct IMagasinMessagesALire : virtual core::IInterface {
  static constexpr TGUID IID = kGuidMagasinMessagesALire;
  virtual core::TPossede<model::contracts::TListeMessagesParDestinataire> LireMessages(const String& ANomBase,
                                                                                    Cardinal AIdentClient) = 0;
  // A message for the base's user of kind GLA_SPR.
  virtual void AjouterMessage(const String& ANomBase, core::IResultat* AMessage) = 0;
};

class TServiceMessagesALire : public TServiceVlqDe<model::contracts::IServiceMessagesALire> {
 public:
  using TServiceVlqDe<model::contracts::IServiceMessagesALire>::TServiceDe;
  [[nodiscard]] TRef<core::IResultat> GetMessages(Cardinal AIdentClient,
                                                  core::TPossede<model::contracts::TListeMessagesParDestinataire>& AListeMessages) override;
  // Every failure (no store, the store raising) is swallowed.
  void AjouterMessageAuSPR(core::IResultat* AMessage) override;

 protected:
  void DefinirProxies() override;
};

// Answers the processing of web entries with an empty success.
class TServiceRozozUva : public TServiceVlqDe<model::contracts::IServiceRozozUva> {
 public:
  using TServiceVlqDe<model::contracts::IServiceRozozUva>::TServiceDe;
  [[nodiscard]] TRef<core::IResultat> TraiterSaisiesNet(const String& AXMSaisies,
                                                        model::contracts::TDictionnaireFlux* ADictionnaireFlux) override;
};

// The simulated database server registers this in place of TServiceRozozUva
// (the tools folder builds programs only, so it lives here): the answer is
// the service's own, and each call's entries are kept, in order, for the
// tests to read. Nothing of them is ever written to a journal.
class TEnregistreurSaisiesNet : public TServiceRozozUva {
 public:
  struct TSaisie {
    String XML;
    // The names of the streams that came with it, in the dictionary's order
    // (none without a dictionary); their content is not kept.
    std::vector<String> NomsFlux;
  };
  using TServiceRozozUva::TServiceRozozUva;
  [[nodiscard]] TRef<core::IResultat> TraiterSaisiesNet(const String& AXMSaisies,
                                                        model::contracts::TDictionnaireFlux* ADictionnaireFlux) override;
  const std::vector<TSaisie>& Saisies() const { return FSaisies; }

 private:
  std::vector<TSaisie> FSaisies;
};

}  // namespace services::product
