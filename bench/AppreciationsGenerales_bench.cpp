// "PageAppreciationsGenerales" for a class of 30 students whose bulletin
// shows all eight general appraisal slots, each student with a row in every
// slot and a mention, over 10 services of 6 assignments in the trimester;
// beside the 30 general averages alone, which the page computes too. The
// page is asked for the council group (four slots) and for the comments
// group (three); both answers are checked once.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "bench/AnneeTrimestrielle.h"
#include "bench/CreerLigne.h"
#include "business/assessment/ContextePeriodeNotation.h"
#include "business/people/VlqMoyenne2.h"
#include "business/people/VlqPeriodeNotation.h"
#include "core/Traduction.h"
#include "web/pages/EssaiContexteAppel_test.h"
#include "web/pages/LiaisonsXml.h"
#include "web/pages/VlqHttpDonneesResultat.h"
#include "model/assessment/TableVlq_Appreciation.h"
#include "model/assessment/TableVlq_Mention.h"
#include "model/assessment/TableVlq_RelationDevoirService.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationEleve.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationService.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "platform/Xml.h"

namespace {

using core::Cardinal;
using core::String;
using core::TDateTime;
namespace a = model::assessment;
namespace as = business::assessment;
using as::ConstruireNote;

constexpr int kEleves = 30;
constexpr int kServices = 10;
constexpr int kDevoirs = 6;

const auto Ligne = [](auto* ATable, auto ARemplir) { return bench_lignes::Creer(ATable, ARemplir); };

struct TJeu {
  std::unique_ptr<business::people::TBaseXiVlq> Base = business::people::TBaseXiVlq::Creer(0);
  // The bindings of the requests and answers read the served base.
  web::pages::essai::TBaseServieEssai Servie{*Base};
  TDateTime Premiere = platform::EncoderDate(2026, 9, 1), Derniere = platform::EncoderDate(2027, 7, 4);
  TDateTime FinT1 = platform::EncoderDate(2026, 12, 1);
  Cardinal Classe = 0, T1 = 0, Prof = 0;
  std::vector<Cardinal> Eleves;

  TJeu() {
    const auto annee = bench_lignes::InstallerAnneeTrimestrielle(*Base, Premiere, Derniere, FinT1);
    T1 = annee.T1;
    Classe = annee.Classe;
    Prof = Ligne(Base->XiProfesseur(), [](model::shared::TypeProfesseur& p) { p.Nom = decltype(p.Nom)(u"MARTIN"); });
    const Cardinal bulletin = Ligne(Base->XiBulletin(), [](a::TypeBulletin& b) {
      b.Nom = decltype(b.Nom)(u"Standard");
      for (int s = 0; s < 8; ++s) {
        auto& i = b.AppreciationsGenerales[static_cast<a::TypeAppreciationGenerale>(s)];
        i.IntituleBulletin = decltype(i.IntituleBulletin)(u"Appreciation " + String(1, char16_t(u'1' + s)));
        i.Affiche = true;
      }
    });
    Ligne(Base->XiRelationPeriodeNotationClasse(), [&](a::TypeRelationPeriodeNotationClasse& r) {
      r.NumeroClasse = Classe;
      r.NumeroPeriodeNotation = T1;
      r.NumeroBulletin = bulletin;
    });
    std::vector<Cardinal> mentions;
    for (const char16_t* m : {u"Felicitations", u"Encouragements", u"Avertissement travail", u"Avertissement conduite"})
      mentions.push_back(Ligne(Base->XiMention(), [&](a::TypeMention& x) { x.Libelle = decltype(x.Libelle)(m); }));
    std::mt19937 alea(7);
    for (int e = 0; e < kEleves; ++e) {
      const String nom = u"ELEVE" + platform::U16(std::to_string(100 + (e * 17) % kEleves));
      const Cardinal eleve = Ligne(Base->XiEleve(), [&](a::TypeEleve& x) {
        x.Nom = nom;
        x.Prenom = u"Prenom";
      });
      Eleves.push_back(eleve);
      Ligne(Base->XiRelationClasseEleve(), [&](a::TypeRelationClasseEleve& r) {
        r.NumeroClasse = Classe;
        r.NumeroEleve = eleve;
        r.DateDebut = Premiere;
        r.DateFin = Derniere;
      });
      for (Cardinal rang = 1; rang <= 7; ++rang)
        Ligne(Base->XiAppreciation(), [&](a::TypeAppreciation& r) {
          r.NumeroEleve = eleve;
          r.NumeroClasse = Classe;
          r.NumeroPeriodeNotation = T1;
          r.Rang = rang;
          r.Intitule = u"Un trimestre serieux, des efforts a poursuivre " + platform::U16(std::to_string(rang));
        });
      Ligne(Base->XiRelationPeriodeNotationEleve(), [&](a::TypeRelationPeriodeNotationEleve& r) {
        r.NumeroEleve = eleve;
        r.NumeroPeriodeNotation = T1;
        r.NumeroMention = mentions[alea() % mentions.size()];
      });
    }
    for (int s = 0; s < kServices; ++s) {
      const Cardinal matiere = Ligne(Base->XiMatiere(), [&](model::shared::TypeMatiere& m) {
        m.Libelle = decltype(m.Libelle)(u"M" + String(1, char16_t(u'A' + s)));
      });
      const Cardinal service = Ligne(Base->XiService(), [&](a::TypeService& x) {
        x.GenreService = a::TypeGenreService::GS_Matiere;
        x.NumeroMatiere = matiere;
        x.NumeroClasse = Classe;
        x.NumeroProfesseur = Prof;
        x.IdentServicePere = x.Ident;
      });
      Ligne(Base->XiRelationPeriodeNotationService(), [&](a::TypeRelationPeriodeNotationService& r) {
        r.NumeroService = service;
        r.NumeroPeriodeNotation = T1;
      });
      for (int d = 0; d < kDevoirs; ++d) {
        const Cardinal devoir = Ligne(Base->XiDevoir(), [&](a::TypeDevoir& x) {
          x.NumeroService = service;
          x.DateDevoir = Premiere + 10 + 7 * d;
          x.Coefficient = ConstruireNote(1 + alea() % 3, 0);
          x.Bareme = ConstruireNote(20, 0);
        });
        Ligne(Base->XiRelationDevoirService(), [&](a::TypeRelationDevoirService& r) {
          r.NumeroDevoir = devoir;
          r.NumeroService = service;
          r.NumeroPeriodeNotationPrincipale = T1;
        });
        for (const Cardinal eleve : Eleves)
          Ligne(Base->XiNoteDEleve(), [&](a::TypeNoteDEleve& x) {
            x.NumeroDevoir = devoir;
            x.NumeroEleve = eleve;
            x.Note = ConstruireNote(alea() % 20, alea() % 100);
          });
      }
    }
    model::queries::TContexteBaseCourante::Recenser(*Base);
    business::people::AffecterRangBaseCourante(0);
  }
  ~TJeu() { model::queries::TContexteBaseCourante::Retirer(*Base); }

  // The request of the page for a group of slots, over the first trimester.
  void Requete(platform::DocumentXml& ADoc, core::Integer AGroupe) const {
    const auto r = ADoc.CreerRacine(u"PageAppreciationsGenerales");
    web::pages::TXmlDonneesProfesseur::CreerNoeud(r, u"Professeur", Prof, -1, u"");
    web::pages::TXmlDonneesPeriodeNotation::CreerNoeud(r, u"Periode", T1,
                                                       static_cast<core::Integer>(as::TypeChoixNotation::ParPeriode),
                                                       u"");
    web::pages::TXmlDonneesClasse::CreerNoeud(r, u"Classe", Classe, -1, u"");
    web::protocol::TXmlDonneesProduit::CreerCategorie(r, u"Appreciation", 0, AGroupe);
  }
};

TJeu& Jeu() {
  static TJeu jeu;
  return jeu;
}

// The 30 general averages as the page computes them, the period set as it does.
void BM_MoyennesGeneralesSeules(benchmark::State& AEtat) {
  auto& jeu = Jeu();
  auto& e = as::TContextePeriodeNotation::Courant();
  e.ChoixNotationCourant = as::TypeChoixNotation::ParPeriode;
  e.NumeroPeriodeNotationCourante = jeu.T1;
  e.PeriodeNotationCalculCourante = business::people::PeriodeCalculCourante();
  for (auto _ : AEtat) {
    for (const Cardinal eleve : jeu.Eleves) {
      jeu.Base->XiEleve()->AccederParNumero(eleve);
      benchmark::DoNotOptimize(business::people::CalculerMoyenneGeneraleEleve(0, jeu.Classe));
    }
  }
  as::TContextePeriodeNotation::Reinitialiser();
}
BENCHMARK(BM_MoyennesGeneralesSeules)->Unit(benchmark::kMicrosecond);

void Page(benchmark::State& AEtat, core::Integer AGroupe, size_t AAppreciations) {
  auto& jeu = Jeu();
  platform::DocumentXml requete;
  jeu.Requete(requete, AGroupe);
  const web::pages::TContexteAppel contexte =
      web::pages::essai::ContexteEssai(*jeu.Base, webserver::TypeGenreEspace::Espace_Professeur, jeu.Prof);
  {
    platform::DocumentXml reponse;
    const auto r = reponse.CreerRacine(u"PageAppreciationsGeneralesReponse");
    web::pages::THttpDonneesAppreciationsGenerales::Page(r, requete.Racine(), contexte);
    const auto eleves = r.Enfants(u"Eleve");
    if (eleves.size() != kEleves || eleves[0].Enfants(u"Appreciation").size() != AAppreciations ||
        eleves[0].Enfants(u"Appreciation")[0].AttributOu(u"N", u"").empty()) {
      AEtat.SkipWithError("unexpected answer");
      return;
    }
  }
  for (auto _ : AEtat) {
    platform::DocumentXml reponse;
    const auto racine = reponse.CreerRacine(u"PageAppreciationsGeneralesReponse");
    web::pages::THttpDonneesAppreciationsGenerales::Page(racine, requete.Racine(), contexte);
    benchmark::DoNotOptimize(reponse);
  }
}
void BM_PageConseil(benchmark::State& AEtat) { Page(AEtat, 1, 4); }
BENCHMARK(BM_PageConseil)->Unit(benchmark::kMicrosecond);
void BM_PageCommentaires(benchmark::State& AEtat) { Page(AEtat, 2, 3); }
BENCHMARK(BM_PageCommentaires)->Unit(benchmark::kMicrosecond);

// Fixed counts, for callgrind.
BENCHMARK(BM_MoyennesGeneralesSeules)->Name("Fixe/MoyennesGeneralesSeules")->Iterations(20);
BENCHMARK(BM_PageConseil)->Name("Fixe/PageConseil")->Iterations(20);

}  // namespace
BENCHMARK_MAIN();
