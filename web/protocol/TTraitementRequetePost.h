#pragma once
// The base of the web client's handlers and the three POST handlers of the
// session protocol: function calls ("appelfonction"), refused calls
// ("erreursurpost") and uploads ("uploadfichier").
//
// A call or upload must come with the secured block that the session table's
// POST hook accepted; its session and order number must be those of the
// form, or the call is answered as refused (error 11). A relayed call (an
// allowed CAS relay address with "parametresCAS", the relay's cipher not
// disabled in the ENT and CAS settings) gets its whole body enciphered with
// the CAS password; without those settings nothing is relayed.
//
// The handlers keep no state between requests; what they use is given at
// creation and outlives them. Main thread only.
#include <functional>

#include "core/Types.h"
#include "web/protocol/InterfacesSession.h"
#include "webserver/TraitementRequeteHttp.h"

namespace webserver {
class TBlackListServeurHttp;
}

namespace web::protocol {

class Objet_AnalyseRequeteXML;
class Objet_SessionPageCommune;
class Objet_SessionErreur;

// What the handlers of the session protocol work with.
struct TypeContexteClientWeb {
  Objet_AnalyseRequeteXML* Table = nullptr;
  Objet_SessionPageCommune* PageCommune = nullptr;
  Objet_SessionErreur* SessionErreur = nullptr;
  // Exclusive mode of temporary consultation, or locked by the server link.
  std::function<bool()> ModeExclusif;
  IAttacheFichiersSaisie* Attache = nullptr;  // none: uploaded files go nowhere
  std::function<void()> ReveillerSaisies;     // the input thread
};

// Files above this are dropped from their input (ten million bytes).
inline constexpr int64_t kTailleMaxFichierUpload = 10000000;

class TTraitementRequeteRozozUva : public webserver::TTraitementRequeteHttp {
 public:
  explicit TTraitementRequeteRozozUva(TypeContexteClientWeb AContexte) : FContexte(std::move(AContexte)) {}

  // True when the black list lets the client through; otherwise the refusal
  // is in the body (errors 6 and 7 for a POST, a plain text otherwise).
  virtual bool VerifierBlackList(webserver::TKxConnexionHttp& AClient, webserver::TReponseHttp& AReponse);
  // The publication manager in the extension registry says so.
  static bool SitePublie();
  static bool EspacePublie(webserver::TypeGenreEspace AGenre);

 protected:
  static webserver::TBlackListServeurHttp* BlackList(webserver::TKxConnexionHttp& AClient);
  // A call turned away for its order number or its secured block counts
  // against its address, as the slot's own refusals do.
  static void CompterOrdreRefuse(webserver::TKxConnexionHttp& AClient);
  // The relayed-call cipher of the body, when the settings allow it.
  static bool RelaisCASCrypte(webserver::TKxConnexionHttp& AClient, core::StringView AParametresCAS);
  static core::String CrypterPourRelaisCAS(core::StringView ACorps);
  // The form's session and order number against the accepted block.
  bool BlocConformeAuFormulaire(webserver::TKxConnexionHttp& AClient, core::StringView ASession,
                                core::StringView ANumeroOrdre) const;
  core::String ErreurRequete(TypeHttpErreurRequete AErreur) const;

  TypeContexteClientWeb FContexte;
};

class TTraitementRequeteAppelFonction : public TTraitementRequeteRozozUva {
 public:
  using TTraitementRequeteRozozUva::TTraitementRequeteRozozUva;
  bool Verifier(webserver::TKxConnexionHttp& AConnexion, webserver::TReponseHttp& AReponse) override;
  void ComposerReponse(webserver::TKxConnexionHttp& AConnexion, bool AParametre, webserver::TReponseHttp& AReponse) override;
};

class TTraitementRequeteErreurSurPost : public TTraitementRequeteRozozUva {
 public:
  using TTraitementRequeteRozozUva::TTraitementRequeteRozozUva;
  bool Verifier(webserver::TKxConnexionHttp&, webserver::TReponseHttp&) override { return true; }
  void ComposerReponse(webserver::TKxConnexionHttp& AConnexion, bool AParametre, webserver::TReponseHttp& AReponse) override;
};

class TTraitementRequeteUploadFichier : public TTraitementRequeteRozozUva {
 public:
  using TTraitementRequeteRozozUva::TTraitementRequeteRozozUva;
  void ComposerReponse(webserver::TKxConnexionHttp& AConnexion, bool AParametre, webserver::TReponseHttp& AReponse) override;
};

}  // namespace web::protocol
