// The teachers' service over 150 teachers, beside the same work by hand:
// - a new random web password for each (the array operation: one
//   transaction and two authentication writes per teacher), beside drawing
//   from the secret random source, encoding and ModifierCS of each row;
// - creating them (constraints row, three login records, the teacher row,
//   a fake photo service told to drop a left photo), beside CreerCS of the
//   same rows. Each run's teachers are removed, untimed, before the next.
// Every benchmark checks the rows it leaves and fails on any difference.
#include <benchmark/benchmark.h>

#include <memory>
#include <set>
#include <string>

#include "core/ControleMotDePasse.h"
#include "core/Encodage.h"
#include "core/Type_MotDePasseCrypte.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_Authentifiant.h"
#include "model/shared/TableQdr_Authentifiant.h"
#include "model/shared/TableQdr_AutorisationProfesseur.h"
#include "model/shared/TableQdr_ContraintesProfesseur.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/shared/TableQdr_Statut.h"
#include "objectdb/BaseJouet_test.h"
#include "objectdb/ResultatOperationTableau.h"
#include "platform/Horloge.h"
#include "services/shared/FauxServices_test.h"
#include "services/shared/ImplServiceQdr_Authentifiant.h"
#include "services/shared/ImplServiceQdr_Professeur.h"

namespace {

using core::Cardinal;
using core::String;
using core::TCardinalDynArray;
namespace sh = model::shared;
namespace mc = model::contracts;
namespace ss = services::shared;
using GA = sh::TypeGenreAuthentifiant;
using OOT = objectdb::TypeOptionOperationTableau;

constexpr int kProfesseurs = 150;
constexpr Cardinal kTailleMotDePasse = 8;

template <class X, class F>
Cardinal Ligne(X* ATable, F ARemplir) {
  typename X::TypeArticle r;
  ATable->InitialiserArticle(r);
  r.Ident = ATable->GetIdentValide();
  ARemplir(r);
  return ATable->CreerArticle(r);
}

// Distinct names: the name and first name are a unique key.
String Nom(int i) { return u"PROF" + String(1, char16_t(u'A' + i / 26)) + char16_t(u'A' + i % 26); }

struct TJeu {
  TJeu() {
    Net.SetBaseXi(Base.get());
    ss::essai::Persister(Net, Base.get(), Base->XiProfesseur(), u"Professeur");
    ss::essai::Persister(Net, Base.get(), Base->XiContraintesProfesseur(), u"ContraintesProfesseur");
    ss::essai::Persister(Net, Base.get(), Base->XiAuthentifiant(), u"Authentifiant");
    ss::essai::Persister(Net, Base.get(), Base->XiStatut(), u"Statut");
    ss::essai::Persister(Net, Base.get(), Base->XiMatiere(), u"Matiere");
    ss::essai::Persister(Net, Base.get(), Base->XiAutorisationProfesseur(), u"AutorisationProfesseur");
    // The rows a new teacher names: the definitive status, profile 1, the empty subject.
    Ligne(Base->XiStatut(), [](sh::TypeStatut& x) { x.OrigineCreation = sh::TypeOrigineCreationStatutProfesseur::OCST_Pre_Definitif; });
    Ligne(Base->XiAutorisationProfesseur(), [](sh::TypeAutorisationProfesseur& x) {
      x.OrigineCreation = sh::TypeOrigineCreationAutorisationProfesseur::OCAPr_Pre_Profil1;
    });
    Base->XiMatiere()->SetNumeroArticleVide(Ligne(Base->XiMatiere(), [](sh::TypeMatiere&) {}));
    ss::CreerService<ss::TServiceAuthentifiant>(&Liste, Base.get(), &Net);
    Faux.Recenser<mc::IServicePhotos>().Journaliser = false;
    Profs = ss::CreerService<ss::TServiceProfesseur>(&Liste, Base.get(), &Net).Get();
  }
  ~TJeu() {
    Liste.Vider();
    Net.SetBaseXi(nullptr);
  }

  // The 150 teachers through the service, for the password benchmarks.
  void CreerParLeService() {
    for (int i = 0; i < kProfesseurs; ++i) {
      Cardinal n = 0;
      Profs->Creer(Nom(i), u"Jean", n);
      Numeros.push_back(n);
    }
  }

  // By hand, what Creer writes: the default constraints, the three login
  // records with their initial login and password, the teacher row.
  Cardinal CreerALaMain(const String& ANom, const String& APrenom) {
    auto& b = *Base;
    sh::TypeContraintesProfesseur c;
    b.XiContraintesProfesseur()->InitialiserArticle(c);
    sh::TypeProfesseur p;
    b.XiProfesseur()->InitialiserArticle(p);
    p.Nom = ANom;
    p.Prenom = APrenom;
    p.NumeroContraintes = b.XiContraintesProfesseur()->CreerCS(c);
    for (const GA g : {GA::GAut_Marvix, GA::GAut_ENT, GA::GAut_Brisquet}) {
      sh::TypeAuthentifiant a;
      b.XiAuthentifiant()->InitialiserArticle(a);
      a.GenreAuthentifiant = g;
      a.GenreConnexion = sh::TypeGenreConnexion::GConnex_PersonnelProfs;
      b.RequetesAuthentifiant()->LoginInitialDeGenreProfesseur(p.Nom, p.Prenom, g, 0, a.Login);
      a.MotDePasse = model::queries::TRequetesAuthentifiant::MotdePasseInitialDeGenre(g);
      const Cardinal n = b.XiAuthentifiant()->CreerCS(a);
      (g == GA::GAut_Marvix ? p.NumeroAuthentifiant : g == GA::GAut_ENT ? p.NumeroAuthentifiantENT
                                                                         : p.NumeroAuthentifiantBrisquet) = n;
    }
    return b.XiProfesseur()->CreerCS(p);
  }

  // Each created teacher with his name, his constraints row and his three
  // login records of the right kinds.
  bool CreesCommeAttendu() const {
    if (Numeros.size() != kProfesseurs) return false;
    for (size_t i = 0; i < Numeros.size(); ++i) {
      sh::TypeProfesseur p;
      if (!Base->XiProfesseur()->TryGet(Numeros[i], p) || String(p.Nom) != Nom(static_cast<int>(i))) return false;
      if (!Base->XiContraintesProfesseur()->Existe(p.NumeroContraintes) || p.NumeroAuthentifiantCAS != 0) return false;
      for (const auto& [numero, genre] : {std::pair{p.NumeroAuthentifiant, GA::GAut_Marvix},
                                          std::pair{p.NumeroAuthentifiantENT, GA::GAut_ENT},
                                          std::pair{p.NumeroAuthentifiantBrisquet, GA::GAut_Brisquet}}) {
        sh::TypeAuthentifiant a;
        if (!Base->XiAuthentifiant()->TryGet(numero, a) || a.GenreAuthentifiant != genre) return false;
      }
    }
    return true;
  }

  // The created teachers and their rows removed, for the next run.
  void Retirer() {
    for (const Cardinal n : Numeros) {
      const sh::TypeProfesseur p = Base->XiProfesseur()->Get(n);
      Base->XiProfesseur()->DetruireCS(n);
      Base->XiContraintesProfesseur()->DetruireCS(p.NumeroContraintes);
      for (const Cardinal a : {p.NumeroAuthentifiant, p.NumeroAuthentifiantENT, p.NumeroAuthentifiantBrisquet})
        Base->XiAuthentifiant()->DetruireCS(a);
    }
    Numeros.clear();
  }

  // The encoded web passwords of the teachers.
  std::vector<std::string> MotsDePasse() const {
    std::vector<std::string> r;
    for (const Cardinal n : Numeros) {
      const auto& a = Base->XiAuthentifiant()->Get(Base->XiProfesseur()->Get(n).NumeroAuthentifiant);
      r.emplace_back(reinterpret_cast<const char*>(&a.MotDePasse), sizeof a.MotDePasse);
    }
    return r;
  }
  // After a run: each teacher's password changed from AAvant, all differ,
  // each of the asked length.
  bool MotsDePasseRenouveles(const std::vector<std::string>& AAvant) const {
    const auto apres = MotsDePasse();
    if (apres.size() != AAvant.size() || std::set<std::string>(apres.begin(), apres.end()).size() != apres.size())
      return false;
    for (size_t i = 0; i < apres.size(); ++i) {
      if (apres[i] == AAvant[i]) return false;
      const auto& a = Base->XiAuthentifiant()->Get(Base->XiProfesseur()->Get(Numeros[i]).NumeroAuthentifiant);
      if (core::MotDePasseCrypteVersChaine(a.MotDePasse).size() != kTailleMotDePasse || a.MasquerMDP) return false;
    }
    return true;
  }

  std::unique_ptr<model::queries::TBaseXiVlq> Base = model::queries::TBaseXiVlq::Creer(0);
  objectdb::jouet::TBaseJouet Net;
  objectdb::TListeProxiesServicesInvocables Liste{false};
  ss::essai::TFauxServices Faux{Liste};
  ss::TServiceProfesseur* Profs = nullptr;
  TCardinalDynArray Numeros;
};

void BM_MotsDePasseAleatoires_Service(benchmark::State& AEtat) {
  TJeu jeu;
  jeu.CreerParLeService();
  std::vector<std::string> avant;
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    avant = jeu.MotsDePasse();
    AEtat.ResumeTiming();
    const auto r = jeu.Profs->ModifierAleatoirementMotDePasseInternetTableau(
        jeu.Numeros, false, kTailleMotDePasse, OOT::OOT_ContinuerSiErreurRetourSucces);
    const auto partiel = core::Interroger<objectdb::IResultatOperationTableau>(r);
    if (!partiel || partiel->GetEstUneErreur() || partiel->GetNombreSucces() != kProfesseurs)
      AEtat.SkipWithError("the service did not change every teacher");
  }
  if (!jeu.MotsDePasseRenouveles(avant)) AEtat.SkipWithError("the service left a password unchanged or shared");
}
BENCHMARK(BM_MotsDePasseAleatoires_Service)->Unit(benchmark::kMillisecond);

void BM_MotsDePasseAleatoires_Manuel(benchmark::State& AEtat) {
  TJeu jeu;
  jeu.CreerParLeService();
  auto& logins = *jeu.Base->XiAuthentifiant();
  std::vector<std::string> avant;
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    avant = jeu.MotsDePasse();
    AEtat.ResumeTiming();
    const core::TDateTime maintenant = platform::HorlogeCourante().Maintenant();
    for (const Cardinal n : jeu.Numeros) {
      const Cardinal l = jeu.Base->XiProfesseur()->Get(n).NumeroAuthentifiant;
      sh::TypeAuthentifiant a = logins.Get(l);
      a.MotDePasse = core::ChaineVersMotDePasseCrypte(
          core::TCustomCodage::GetRandomString(static_cast<core::Integer>(kTailleMotDePasse), true, true, false));
      a.MasquerMDP = false;
      a.DateModifMDP = maintenant;
      logins.ModifierCS(l, a);
    }
  }
  if (!jeu.MotsDePasseRenouveles(avant)) AEtat.SkipWithError("the hand loop left a password unchanged or shared");
}
BENCHMARK(BM_MotsDePasseAleatoires_Manuel)->Unit(benchmark::kMillisecond);

void BM_CreerProfesseurs_Service(benchmark::State& AEtat) {
  TJeu jeu;
  for (auto _ : AEtat) {
    for (int i = 0; i < kProfesseurs; ++i) {
      Cardinal n = 0;
      jeu.Profs->Creer(Nom(i), u"Jean", n);
      jeu.Numeros.push_back(n);
    }
    AEtat.PauseTiming();
    if (!jeu.CreesCommeAttendu()) AEtat.SkipWithError("the service did not create every row");
    jeu.Retirer();
    AEtat.ResumeTiming();
  }
}
BENCHMARK(BM_CreerProfesseurs_Service)->Unit(benchmark::kMillisecond);

void BM_CreerProfesseurs_Manuel(benchmark::State& AEtat) {
  TJeu jeu;
  for (auto _ : AEtat) {
    for (int i = 0; i < kProfesseurs; ++i) jeu.Numeros.push_back(jeu.CreerALaMain(Nom(i), u"Jean"));
    AEtat.PauseTiming();
    if (!jeu.CreesCommeAttendu()) AEtat.SkipWithError("the hand loop did not create every row");
    jeu.Retirer();
    AEtat.ResumeTiming();
  }
}
BENCHMARK(BM_CreerProfesseurs_Manuel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
