#pragma once
// The GET pages of the web client: a space's page, which loads the scripts
// and starts the client with the space kind (everything else goes through
// function calls), the home page at the root of the site, the telephone
// frame of a mobile space, the upload form fragment and the page for
// incompatible browsers.
//
// A space page is checked in this order, the first refusal putting its page
// in the body: the address and the black list, the emergency stop, the
// exclusive mode, the publication, the browser, the ENT access.
//
// An ENT token's recorded text goes into the page only for an allowed CAS
// relay address, and only while the token is valid; it is escaped for the
// script string and the attribute it sits in. Main thread only; the
// handlers keep no state between requests.
#include "web/protocol/THttpNavigateur.h"
#include "web/protocol/TTraitementRequetePost.h"

namespace webserver {
class TAiguilleurHttp;
}

namespace web::protocol {

// The page of a space. AEntreeENT is the ENT entry's road; AJeton the ENT
// token number (0: none); ARelaisCAS the call comes through a CAS relay.
core::String ComposerPageEspace(const TypeContextePagesEspace& AContexte, webserver::TKxConnexionHttp& AClient,
                                bool AEntreeENT, core::Cardinal AJeton, TypeGenreEspace AGenreEspace, bool ARelaisCAS);

class TTraitementRequeteEspace : public TTraitementRequeteRozozUva {
 public:
  // AParametre names the space's publication setting ("PublierProfesseur"); kept.
  TTraitementRequeteEspace(TypeContextePagesEspace AContexte, TypeGenreEspace AGenreEspace, core::Integer AIndice,
                           core::String AParametre);

  bool Verifier(webserver::TKxConnexionHttp& AConnexion, webserver::TReponseHttp& AReponse) override;
  void ComposerReponse(webserver::TKxConnexionHttp& AConnexion, bool AParametre, webserver::TReponseHttp& AReponse) override;
  void ComposerPageMessage(webserver::TReponseHttp& AReponse, core::StringView ATitre, core::StringView AMessage) override;
  bool PrendCorps() const override { return false; }

  virtual bool VerifierArretUrgence(webserver::TKxConnexionHttp& AClient, webserver::TReponseHttp& AReponse);
  virtual bool VerifierModeExclusif(webserver::TKxConnexionHttp& AClient, webserver::TReponseHttp& AReponse);
  virtual bool VerifierPublication(webserver::TKxConnexionHttp& AClient, webserver::TReponseHttp& AReponse);
  virtual bool VerifierAccesENT(webserver::TKxConnexionHttp& AClient, webserver::TReponseHttp& AReponse);
  virtual bool VerifierNavigateur(webserver::TKxConnexionHttp& AClient, webserver::TReponseHttp& AReponse);

  TypeGenreEspace GenreEspace() const { return FGenreEspace; }
  const core::String& Parametre() const { return FParametre; }

 protected:
  // The message page of a key family: its ".Titre" and ".Message" translated.
  virtual void PageMessage(webserver::TReponseHttp& AReponse, const char16_t* ACle);
  TypeContextePagesEspace FPages;
  TypeGenreEspace FGenreEspace;
  core::Integer FIndice;
  core::String FParametre;
};

// The root of the site: the checks of kind 0, then the not-published page,
// a page that sends the browser to the only published space, or the home page.
class TTraitementRequetePageCommune : public TTraitementRequeteEspace {
 public:
  explicit TTraitementRequetePageCommune(TypeContextePagesEspace AContexte);
  void ComposerReponse(webserver::TKxConnexionHttp& AConnexion, bool AParametre, webserver::TReponseHttp& AReponse) override;
};

// A mobile space in a drawing of a telephone (kinds 1, 2, 3); the address
// check alone.
class TTraitementRequetePageMobile : public TTraitementRequeteRozozUva {
 public:
  TTraitementRequetePageMobile(TypeContexteClientWeb AContexte, TypeGenreEspace AGenreEspace)
      : TTraitementRequeteRozozUva(std::move(AContexte)), FGenreEspace(AGenreEspace) {}
  void ComposerReponse(webserver::TKxConnexionHttp& AConnexion, bool AParametre, webserver::TReponseHttp& AReponse) override;
  bool PrendCorps() const override { return false; }

 private:
  TypeGenreEspace FGenreEspace;
};

// The upload form fragment the scripts load.
class TTraitementRequetePageMicrosoft : public TTraitementRequeteRozozUva {
 public:
  using TTraitementRequeteRozozUva::TTraitementRequeteRozozUva;
  void ComposerReponse(webserver::TKxConnexionHttp& AConnexion, bool AParametre, webserver::TReponseHttp& AReponse) override;
  bool PrendCorps() const override { return false; }
};

class TTraitementRequeteNavigateurIncompatible : public TTraitementRequeteRozozUva {
 public:
  explicit TTraitementRequeteNavigateurIncompatible(TypeContextePagesEspace AContexte)
      : TTraitementRequeteRozozUva(AContexte.Client), FPages(std::move(AContexte)) {}
  void ComposerReponse(webserver::TKxConnexionHttp& AConnexion, bool AParametre, webserver::TReponseHttp& AReponse) override;
  bool PrendCorps() const override { return false; }

 private:
  TypeContextePagesEspace FPages;
};

// Binds every GET page above on the router.
void LierPagesEspace(webserver::TAiguilleurHttp& AAiguilleur, const TypeContextePagesEspace& AContexte);

}  // namespace web::protocol
