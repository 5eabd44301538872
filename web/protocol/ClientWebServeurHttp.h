#pragma once
// The web client's part of the application: the session table, the
// common-page session and the error builder, made together, and their
// installation on the HTTP server (the three POST handlers and the three
// hooks). The program makes one and hands it to the application, which
// installs it when it starts the server and resets the sessions when it
// stops it.
#include <memory>

#include "web/protocol/Objet_AnalyseRequeteXML.h"
#include "web/protocol/Objet_SessionErreur.h"
#include "web/protocol/Objet_SessionPageCommune.h"
#include "web/protocol/TTraitementRequetePost.h"

namespace webserver {
class TKxServeurHttp;
}

namespace web::protocol {

class TClientWebServeurHttp {
 public:
  // AContexte gives the exclusive mode, the attach interface and the input
  // thread's wake-up; the table and sessions are this object's.
  TClientWebServeurHttp(TypeFabriqueSessionUtilisateur AFabrique, TypeContexteClientWeb AContexte = {});
  ~TClientWebServeurHttp();

  void InstallerSurServeur(webserver::TKxServeurHttp& AServeur);
  void DetruireLesSessionsUtilisateurs() { FInstance_AnalyseRequeteXML->DetruireLesSessionsUtilisateurs(); }

  Objet_AnalyseRequeteXML& AnalyseRequeteXML() { return *FInstance_AnalyseRequeteXML; }
  Objet_SessionPageCommune& SessionPageCommune() { return *FInstance_SessionPageCommune; }
  Objet_SessionErreur& SessionErreur() { return *FInstance_SessionErreur; }
  const TypeContexteClientWeb& Contexte() const { return FContexte; }
  // The pass phrase of the calendar parameter (a setting drawn at first start).
  const core::String& PhraseSecreteCalendrier() const { return FPhraseSecreteCalendrier; }
  void SetPhraseSecreteCalendrier(core::String APhrase) { FPhraseSecreteCalendrier = std::move(APhrase); }

 private:
  std::unique_ptr<Objet_AnalyseRequeteXML> FInstance_AnalyseRequeteXML;
  std::unique_ptr<Objet_SessionPageCommune> FInstance_SessionPageCommune;
  std::unique_ptr<Objet_SessionErreur> FInstance_SessionErreur;
  TypeContexteClientWeb FContexte;
  core::String FPhraseSecreteCalendrier;
};

}  // namespace web::protocol
