// A CAS relay's identity federation over the teachers', parents' and
// students' spaces of a base of 1 500 students, 120 teachers and 2 500
// parents: the teachers and the parents find nobody (their exact and
// relaxed name searches both run), the student is found by his CAS login;
// the same without the parents' space.
// Beside it, the XML layer alone parsing and serialising the same two
// documents (the message and the answer). Texts in clear, as with
// encryption off; the enciphered federation is measured too. Journals off.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "business/people/CadreObjetsVlq.h"
#include "core/DictionnaireExtensions.h"
#include "core/Type_LoginCrypte.h"
#include "core/Type_MotDePasseCrypte.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/shared/TableQdr_Responsable.h"
#include "model/queries/BaseXiVlq.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "web/pages/ContexteAppel.h"
#include "web/session/GestionnaireCAS.h"
#include "web/session/RelaisCASEssai_test.h"
#include "web/protocol/ParametresENT.h"
#include "web/protocol/PublicationReglable_test.h"
#include "webserver/XmlDonnees.h"

namespace {

using core::Cardinal;
using core::String;

constexpr Cardinal kEleves = 1500, kProfesseurs = 120, kResponsables = 2500;
const core::TDateTime kNaissance = platform::EncoderDate(2011, 3, 14);

String Code(Cardinal AI) {
  return String(1, char16_t(u'A' + AI % 26)) + char16_t(u'A' + AI / 26 % 26) + char16_t(u'A' + AI / 676 % 26);
}

struct TJeu {
  std::unique_ptr<business::people::TBaseXiVlq> Base = business::people::TBaseXiVlq::Creer(0);
  core::TRef<web::protocol::TParametresENT> Parametres = core::CreerRef<web::protocol::TParametresENT>(nullptr);
  core::TRef<web::protocol::test::TPublicationReglable> Publication;
  core::TRef<web::session::TGestionnaireCAS> Gestionnaire;
  web::session::essai::TRelaisCASEssai Relais;
  String Message, Reponse, MessageSansParents;

  TJeu() {
    Base->XiResponsable()->SetAutoriserTousReferencementsNuls(true);
    for (Cardinal i = 1; i <= kEleves; ++i) {
      model::assessment::TypeEleve e;
      Base->XiEleve()->InitialiserArticle(e);
      e.Ident = Base->XiEleve()->GetIdentValide();
      e.Nom = u"ELEVE" + Code(i);
      e.Prenom = u"Prenom" + Code(i * 7);
      e.InfoNaissance.Date = kNaissance + i % 300;
      e.Login = core::ChaineVersLoginCrypte(u"E" + Code(i));
      e.LoginCAS = core::ChaineVersLoginCrypte(u"CAS.E" + Code(i));
      Base->XiEleve()->CreerArticle(e);
    }
    for (Cardinal i = 1; i <= kProfesseurs; ++i) {
      model::shared::TypeProfesseur p;
      Base->XiProfesseur()->InitialiserArticle(p);
      p.Ident = Base->XiProfesseur()->GetIdentValide();
      p.Nom = u"PROF" + Code(i);
      p.Prenom = u"Prenom" + Code(i);
      Base->XiProfesseur()->CreerArticle(p);
    }
    for (Cardinal i = 1; i <= kResponsables; ++i) {
      model::shared::TypeResponsable r;
      Base->XiResponsable()->InitialiserArticle(r);
      r.Ident = Base->XiResponsable()->GetIdentValide();
      r.Nom = u"PARENT" + Code(i);
      r.Prenoms = u"Prenom" + Code(i);
      r.EstExtrait = false;
      Base->XiResponsable()->CreerArticle(r);
    }
    model::queries::TContexteBaseCourante::Recenser(*Base);
    business::people::AffecterRangBaseCourante(0);
    // The relay reads the served base.
    web::pages::InstallerSourceBaseServie([b = Base.get()]() -> model::queries::TBaseXiVlq& { return *b; });
    core::TSingletonDictionnaireExtensions::AjouterExtension(
        web::protocol::IGestionParametresENT::IID, static_cast<web::protocol::IGestionParametresENT*>(Parametres.Get()));
    Parametres->SetActivationCAS(true);
    Parametres->SetActivationLogCAS(false);
    Parametres->SetDesactivationCryptageCAS(true);
    Parametres->SetMotDePasseCAS(core::ChaineVersMotDePasseCrypte(u"relais-cas"));
    Relais.MotDePasse = core::MotDePasseCrypteVersChaine(Parametres->GetMotDePasseCAS());
    Publication = web::protocol::test::TPublicationReglable::Enregistrer();
    Publication->Publies = {webserver::TypeGenreEspace::Espace_Professeur, webserver::TypeGenreEspace::Espace_Parent,
                            webserver::TypeGenreEspace::Espace_Eleve};
    Gestionnaire = core::CreerRef<web::session::TGestionnaireCAS>([] { return String(u"Velmare 2010 - 12.0.0.17"); },
                                                                web::session::TypeJetonsCAS{});
    // The student number 777, as his CAS ticket gives him.
    const Cardinal n = 777;
    Relais.Cryptage = false;
    Message = Relais.Federation({.Nom = u"ELEVE" + Code(n), .Prenom = u"Prenom" + Code(n * 7),
                                 .DateNaissance = kNaissance + n % 300, .User = u"u777", .Login = u"cas.e" + Code(n),
                                 .CodePostal = u"75011", .Classes = {}},
                                std::vector<core::Integer>{1, 2, 3});
    MessageSansParents = Relais.Federation({.Nom = u"ELEVE" + Code(n), .Prenom = u"Prenom" + Code(n * 7),
                                            .DateNaissance = kNaissance + n % 300, .User = u"u777",
                                            .Login = u"cas.e" + Code(n), .CodePostal = u"75011", .Classes = {}},
                                           std::vector<core::Integer>{1, 3});
    Reponse = Relais.LireFederation(Gestionnaire->TraiterRequeteProxyCAS(Message, u"10.0.0.5", u""));
    if (Reponse.find(u"<User") == String::npos) {
      std::fprintf(stderr, "no user found: %s\n", platform::U8(Reponse).c_str());
      std::abort();
    }
  }
  ~TJeu() {
    web::pages::InstallerSourceBaseServie(nullptr);
    model::queries::TContexteBaseCourante::Retirer(*Base);
  }
};

TJeu& Jeu() {
  static TJeu jeu;
  return jeu;
}

void BM_FederationCAS(benchmark::State& AEtat) {
  auto& jeu = Jeu();
  jeu.Parametres->SetDesactivationCryptageCAS(true);
  for (auto _ : AEtat) {
    String r = jeu.Gestionnaire->TraiterRequeteProxyCAS(jeu.Message, u"10.0.0.5", u"");
    benchmark::DoNotOptimize(r.data());
  }
  AEtat.SetItemsProcessed(AEtat.iterations());
}
BENCHMARK(BM_FederationCAS);

void BM_FederationCASChiffree(benchmark::State& AEtat) {
  auto& jeu = Jeu();
  jeu.Parametres->SetDesactivationCryptageCAS(false);
  web::session::essai::TRelaisCASEssai relais = jeu.Relais;
  relais.Cryptage = true;
  const String message = relais.Chiffrer(jeu.Message);
  for (auto _ : AEtat) {
    String r = jeu.Gestionnaire->TraiterRequeteProxyCAS(message, u"10.0.0.5", u"");
    benchmark::DoNotOptimize(r.data());
  }
  AEtat.SetItemsProcessed(AEtat.iterations());
}
BENCHMARK(BM_FederationCASChiffree);

// Without the parents' space, whose relaxed name search walks every parent:
// what the rest of the federation costs.
void BM_FederationCASSansParents(benchmark::State& AEtat) {
  auto& jeu = Jeu();
  jeu.Parametres->SetDesactivationCryptageCAS(true);
  for (auto _ : AEtat) {
    String r = jeu.Gestionnaire->TraiterRequeteProxyCAS(jeu.MessageSansParents, u"10.0.0.5", u"");
    benchmark::DoNotOptimize(r.data());
  }
  AEtat.SetItemsProcessed(AEtat.iterations());
}
BENCHMARK(BM_FederationCASSansParents);

// The floor: the XML layer parses both texts and writes both documents.
void BM_XmlSeul(benchmark::State& AEtat) {
  auto& jeu = Jeu();
  for (auto _ : AEtat) {
    for (const String* texte : {&jeu.Message, &jeu.Reponse}) {
      const auto document = webserver::TXmlDonnees::Creer(*texte);
      String r = webserver::TXmlDonnees::Str(*document);
      benchmark::DoNotOptimize(r.data());
    }
  }
  AEtat.SetItemsProcessed(AEtat.iterations());
}
BENCHMARK(BM_XmlSeul);

}  // namespace
BENCHMARK_MAIN();
