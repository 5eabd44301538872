// "PageActualites_Categories" in the parent space for a guardian of three
// children, over 500 items in 30 categories addressed through 20 000
// audience rows (classes, groups and guardians), composed and serialised
// for each child, beside the same three documents written by direct calls
// of the typed XML from lists computed once.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/CopieXml.h"
#include "bench/CreerLigne.h"
#include "business/people/CadreObjetsVlq.h"
#include "web/pages/LiaisonsXml.h"
#include "web/pages/VlqHttpDivers.h"
#include "web/pages/VlqHttpDonneesActualites.h"
#include "model/assessment/TableVlq_RelationGroupeEleve.h"
#include "model/queries/BaseXiVlq.h"
#include "model/schoollife/TableVlq_InternetCategorie.h"
#include "model/schoollife/TableVlq_InternetInfosDiverses.h"
#include "model/schoollife/TableVlq_InternetRelationActualitePublic.h"
#include "model/schoollife/TableVlq_InternetReponseQuest.h"
#include "model/shared/TableQdr_Responsable.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "platform/Xml.h"

namespace {

using core::Cardinal;
using core::String;
namespace sl = model::schoollife;
using GP = model::shared::TypeGenreInternetPublic;
using bench_lignes::Creer;
using E = webserver::TypeGenreEspace;

constexpr Cardinal kCategories = 30, kActualites = 500, kClasses = 40, kGroupes = 40, kResponsables = 400;
// 500 items x (10 classes + 10 groups + 20 guardians) = 20 000 audience rows.
constexpr Cardinal kClassesParActualite = 10, kGroupesParActualite = 10, kResponsablesParActualite = 20;

String Numero(const char16_t* APrefixe, Cardinal N) { return APrefixe + platform::U16(std::to_string(N)); }

struct TJeu {
  std::unique_ptr<model::queries::TBaseXiVlq> Base = model::queries::TBaseXiVlq::Creer(0);
  Cardinal Parent = 0;
  std::vector<Cardinal> Enfants;
  TJeu() {
    model::queries::TContexteBaseCourante::Recenser(*Base);
    business::people::AffecterRangBaseCourante(0);
    web::pages::InstallerSourceBaseServie([this]() -> model::queries::TBaseXiVlq& { return *Base; });
    platform::InstallerHorloge(std::make_unique<platform::HorlogeManuelle>(46000.4));
    const core::TDateTime jour = web::pages::DateDuJour(*Base, true);
    auto& b = *Base;
    std::vector<Cardinal> categories, classes, groupes, responsables;
    for (Cardinal c = 0; c < kCategories; ++c)
      categories.push_back(Creer(b.XiInternetCategorie(), [&](sl::TypeInternetCategorie& r) {
        r.Nom = decltype(r.Nom)(Numero(u"Categorie ", c));
        r.Publiee = c % 5 != 4;
      }));
    for (Cardinal c = 0; c < kClasses; ++c)
      classes.push_back(Creer(b.XiClasse(), [&](model::assessment::TypeClasse& r) { r.Nom = decltype(r.Nom)(Numero(u"C", c)); }));
    for (Cardinal g = 0; g < kGroupes; ++g)
      groupes.push_back(Creer(b.XiGroupe(), [&](model::assessment::TypeGroupe& r) { r.Nom = decltype(r.Nom)(Numero(u"G", g)); }));
    for (Cardinal p = 0; p < kResponsables; ++p)
      responsables.push_back(Creer(b.XiResponsable(), [&](model::shared::TypeResponsable& r) { r.Nom = Numero(u"R", p); }));
    Parent = responsables[7];
    for (Cardinal k = 0; k < 3; ++k) {
      const Cardinal e = Creer(b.XiEleve(), [&](model::assessment::TypeEleve& r) { r.Nom = Numero(u"Enfant ", k); });
      Enfants.push_back(e);
      Creer(b.XiRelationClasseEleve(), [&](model::assessment::TypeRelationClasseEleve& r) {
        r.NumeroClasse = classes[k * 7];
        r.NumeroEleve = e;
        r.DateDebut = jour - 400;
        r.DateFin = jour + 400;
      });
      for (Cardinal g = 0; g < 2; ++g)
        Creer(b.XiRelationGroupeEleve(), [&](model::assessment::TypeRelationGroupeEleve& r) {
          r.NumeroGroupe = groupes[k * 5 + g];
          r.NumeroEleve = e;
          r.DateDebut = jour - 400;
          r.DateFin = jour + 400;
        });
    }
    using R = sl::TypeGenreReponseInternetInfosDiverses;
    for (Cardinal a = 0; a < kActualites; ++a) {
      const Cardinal n = Creer(b.XiInternetInfosDiverses(), [&](sl::TypeInternetInfosDiverses& r) {
        r.NumeroCategorie = categories[a % kCategories];
        r.Titre = Numero(u"Actualite ", a);
        r.InfoPubliee = a % 11 != 3;
        r.GenreReponse = a % 4 == 0 ? R::OuiNon : R::Aucune;
        r.DateDePublicationDebut = jour - 30 - a % 7;
        r.DateDePublicationFin = a % 13 == 5 ? jour - 1 : jour + 60;
        r.ListePublics = {GP::InternetPublic_Parent, GP::InternetPublic_Eleve};
      });
      const auto audience = [&](GP AGenre, Cardinal APublic) {
        Creer(b.XiInternetRelationActualitePublic(), [&](sl::TypeInternetRelationActualitePublic& r) {
          r.NumeroInternetActualite = n;
          r.GenrePublic = AGenre;
          r.NumeroPublic = APublic;
        });
      };
      for (Cardinal k = 0; k < kClassesParActualite; ++k) audience(GP::InternetPublic_Classe, classes[(a + k * 3) % kClasses]);
      for (Cardinal k = 0; k < kGroupesParActualite; ++k) audience(GP::InternetPublic_Groupe, groupes[(a * 3 + k * 4) % kGroupes]);
      for (Cardinal k = 0; k < kResponsablesParActualite; ++k)
        audience(GP::InternetPublic_Parent, responsables[(a * 7 + k * 20) % kResponsables]);
      if (a % 4 == 0)
        Creer(b.XiInternetReponseQuest(), [&](sl::TypeInternetReponseQuest& r) {
          r.NumeroInternetInfosDiverses = n;
          r.NumeroEleve = Enfants[a % 3];
          r.ReponseEnumere = sl::TypeReponseEnumere{1};
        });
    }
  }
  ~TJeu() {
    platform::InstallerHorloge(nullptr);
    web::pages::InstallerSourceBaseServie(nullptr);
    model::queries::TContexteBaseCourante::Retirer(*Base);
  }
};

TJeu& Jeu() {
  static TJeu jeu;
  return jeu;
}

std::vector<platform::DocumentXml> Requetes() {
  std::vector<platform::DocumentXml> requetes(3);
  for (size_t k = 0; k < 3; ++k) {
    const auto r = requetes[k].CreerRacine(u"PageActualites_Categories");
    web::pages::TXmlDonneesResponsable::CreerNoeud(r, u"Utilisateur", Jeu().Parent);
    web::pages::TXmlDonneesEleve::CreerNoeud(r, u"Membre", Jeu().Enfants[k]);
  }
  return requetes;
}

std::string ParLeProducteur(const platform::DocumentXml& ARequete) {
  // The parent's call on the served base.
  web::pages::TContexteAppel contexte = web::pages::ContexteHorsAppel();
  contexte.Espace = E::Espace_Parent;
  platform::DocumentXml reponse;
  web::pages::THttpDonneesActualites::Page(reponse.CreerRacine(u"PageActualites_CategoriesReponse"), ARequete.Racine(),
                                           contexte, {});
  return reponse.EnTexteUtf8(false, false);
}

void BM_PageActualitesParLeProducteur(benchmark::State& AEtat) {
  const auto requetes = Requetes();
  size_t taille = 0;
  for (auto _ : AEtat) {
    taille = 0;
    for (const auto& r : requetes) {
      const std::string texte = ParLeProducteur(r);
      taille += texte.size();
      benchmark::DoNotOptimize(texte.data());
    }
  }
  AEtat.counters["octets"] = static_cast<double>(taille);
}
BENCHMARK(BM_PageActualitesParLeProducteur);

void BM_PageActualitesParAppelsDirects(benchmark::State& AEtat) {
  // The reference: each answer read once, then written again by direct calls.
  std::vector<bench_xml::TElement> racines;
  for (const auto& r : Requetes()) {
    platform::DocumentXml modele;
    modele.ChargerUtf8(ParLeProducteur(r));
    racines.push_back(bench_xml::Lire(modele.Racine()));
  }
  size_t taille = 0;
  for (auto _ : AEtat) {
    taille = 0;
    for (const bench_xml::TElement& racine : racines) {
      platform::DocumentXml reponse;
      const auto r = reponse.CreerRacine(racine.Nom);
      for (const bench_xml::TElement& e : racine.Enfants) bench_xml::Ecrire(r, e);
      const std::string texte = reponse.EnTexteUtf8(false, false);
      taille += texte.size();
      benchmark::DoNotOptimize(texte.data());
    }
  }
  AEtat.counters["octets"] = static_cast<double>(taille);
}
BENCHMARK(BM_PageActualitesParAppelsDirects);

}  // namespace

BENCHMARK_MAIN();
