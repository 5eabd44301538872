// "PageOrientations" in phase 1 for a level opening 40 paths with 200
// specialties, 300 option sets (600 specialty-option pairs) and 150
// establishments, composed and serialised, beside the same document written
// by direct calls of the typed XML from lists computed once.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/CreerLigne.h"
#include "business/people/CadreObjetsVlq.h"
#include "web/pages/ContexteAppel.h"
#include "web/pages/LiaisonsXml.h"
#include "web/pages/VlqHttpDivers.h"
#include "model/assessment/TableVlq_RelationEtablissementLV1.h"
#include "model/queries/BaseXiVlq.h"
#include "model/schoollife/TableVlq_OrientationEleve.h"
#include "model/schoollife/TableVlq_RelationOptionEtablissement.h"
#include "model/schoollife/TableVlq_RelationOrientationNiveau.h"
#include "model/schoollife/TableVlq_RelationSpecialiteOption.h"
#include "model/schoollife/TableVlq_Specialite.h"
#include "model/shared/TableQdr_LV1.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "platform/Xml.h"
#include "web/session/VlqHttpDonneesPage.h"

namespace {

using core::Cardinal;
using core::String;
using web::protocol::TXmlDonneesProduit;
namespace sh = model::shared;
namespace sl = model::schoollife;
using bench_lignes::Creer;

constexpr Cardinal kOrientations = 40, kSpecialitesParOrientation = 5, kOptions = 300, kEtablissements = 150;

String Numero(const char16_t* APrefixe, Cardinal N) { return APrefixe + platform::U16(std::to_string(N)); }

struct TJeu {
  std::unique_ptr<model::queries::TBaseXiVlq> Base = model::queries::TBaseXiVlq::Creer(0);
  Cardinal Eleve = 0;
  TJeu() {
    model::queries::TContexteBaseCourante::Recenser(*Base);
    business::people::AffecterRangBaseCourante(0);
    // The bindings read the served base.
    web::pages::InstallerSourceBaseServie([b = Base.get()]() -> model::queries::TBaseXiVlq& { return *b; });
    platform::InstallerHorloge(std::make_unique<platform::HorlogeManuelle>(46000.4));
    const core::TDateTime jour = web::pages::DateDuJour(*Base, true);
    auto& b = *Base;
    const Cardinal niveau = Creer(b.XiNiveau(), [](sh::TypeNiveau& n) { n.Libelle = u"3EME"; });
    const Cardinal classe = Creer(b.XiClasse(), [&](model::assessment::TypeClasse& c) {
      c.Nom = decltype(c.Nom)(u"3A");
      c.NumeroNiveau = niveau;
      c.GenreNotation = model::params::TypeGenreNotation::Trimestrielle;
      const double decalages[] = {-1, 1, 60, 70, 30, 120};
      for (int k = 0; k < 6; ++k) c.DatesSaisieOrientations[k + 1] = jour + decalages[k];
      for (int k = 1; k <= 3; ++k) c.PublierSaisieOrientations[k] = true;
    });
    Eleve = Creer(b.XiEleve(), [](model::assessment::TypeEleve& e) {
      e.Nom = u"Durand";
      e.Prenom = u"Jean";
    });
    Creer(b.XiRelationClasseEleve(), [&](model::assessment::TypeRelationClasseEleve& r) {
      r.NumeroClasse = classe;
      r.NumeroEleve = Eleve;
      r.DateDebut = jour - 400;
      r.DateFin = jour + 400;
    });
    const Cardinal langues[] = {Creer(b.XiLV1(), [](sh::TypeLV1& l) { l.Libelle = u"ANGLAIS"; }),
                                Creer(b.XiLV1(), [](sh::TypeLV1& l) { l.Libelle = u"ALLEMAND"; })};
    std::vector<Cardinal> etablissements, options, orientations;
    for (Cardinal e = 0; e < kEtablissements; ++e) {
      const Cardinal n = Creer(b.XiEtablissement(), [&](sh::TypeEtablissement& r) { r.Nom = Numero(u"Lycee ", e); });
      for (Cardinal l = 0; l <= e % 2; ++l)
        Creer(b.XiRelationEtablissementLV1(), [&](model::assessment::TypeRelationEtablissementLV1& r) {
          r.NumeroEtablissement = n;
          r.NumeroLV1 = langues[l];
        });
      etablissements.push_back(n);
    }
    for (Cardinal o = 0; o < kOptions; ++o)
      options.push_back(Creer(b.XiOption(), [&](sh::TypeOption& r) {
        r.Option1 = Numero(u"OPT", o);
        if (o % 3) r.Option2 = u"LATIN";
      }));
    Cardinal paire = 0;
    for (Cardinal o = 0; o < kOrientations; ++o) {
      const Cardinal orientation =
          Creer(b.XiOrientation(), [&](sh::TypeOrientation& r) { r.Libelle = Numero(u"OR", o); });
      orientations.push_back(orientation);
      Creer(b.XiRelationOrientationNiveau(), [&](sl::TypeRelationOrientationNiveau& r) {
        r.NumeroNiveau = niveau;
        r.NumeroOrientation = orientation;
      });
      for (Cardinal s = 0; s < kSpecialitesParOrientation; ++s) {
        const Cardinal specialite = Creer(b.XiSpecialite(), [&](sl::TypeSpecialite& r) {
          r.NumeroOrientation = orientation;
          r.Libelle = Numero(u"Specialite ", s);
        });
        for (Cardinal k = 0; k < 3; ++k, ++paire) {
          const Cardinal lien = Creer(b.XiRelationSpecialiteOption(), [&](sl::TypeRelationSpecialiteOption& r) {
            r.NumeroSpecialite = specialite;
            r.NumeroOption = options[paire % kOptions];
          });
          Creer(b.XiRelationOptionEtablissement(), [&](sl::TypeRelationOptionEtablissement& r) {
            r.NumeroRelationSpecialiteOption = lien;
            r.NumeroEtablissement = etablissements[paire % kEtablissements];
          });
        }
      }
    }
    for (Cardinal rang = 1; rang <= 2; ++rang)
      Creer(b.XiOrientationEleve(), [&](sl::TypeOrientationEleve& v) {
        v.NumeroEleve = Eleve;
        v.GenreOrientation = sl::TypeGenreOrientation::CO_DemandeFamilleT2;
        v.Ordre = rang;
        v.NumeroOrientation = orientations[rang];
      });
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

platform::DocumentXml Requete() {
  platform::DocumentXml requete;
  web::pages::TXmlDonneesEleve::CreerNoeud(requete.CreerRacine(u"PageOrientations"), u"Eleve", Jeu().Eleve);
  return requete;
}

std::string ParLeProducteur(const platform::DocumentXml& ARequete) {
  platform::DocumentXml reponse;
  web::pages::TContexteAppel contexte{*Jeu().Base};
  contexte.Espace = webserver::TypeGenreEspace::Espace_Parent;
  web::session::THttpDonneesPage::PageOrientations(reponse.CreerRacine(u"PageOrientationsReponse"), ARequete.Racine(),
                                                   contexte);
  return reponse.EnTexteUtf8(false, false);
}

void BM_PageOrientationsParLeProducteur(benchmark::State& AEtat) {
  const platform::DocumentXml requete = Requete();
  size_t taille = 0;
  for (auto _ : AEtat) {
    const std::string texte = ParLeProducteur(requete);
    taille = texte.size();
    benchmark::DoNotOptimize(texte.data());
  }
  AEtat.counters["octets"] = static_cast<double>(taille);
}
BENCHMARK(BM_PageOrientationsParLeProducteur);

// The reference: the producer's answer read once into (element, attributes,
// text) lists, then the same elements written by direct calls.
struct TElement {
  String Nom;
  std::vector<std::pair<std::u16string, std::u16string>> Attributs;
  String Texte;
  bool Variable = false;
  std::vector<TElement> Enfants;
};
TElement Lire(const platform::NoeudXml& ANoeud) {
  TElement e{ANoeud.Nom(), ANoeud.Attributs(), {}, ANoeud.Attribut(u"T").has_value(), {}};
  const auto enfants = ANoeud.Enfants();
  if (enfants.empty()) e.Texte = ANoeud.Texte();
  for (const auto& n : enfants) e.Enfants.push_back(Lire(n));
  return e;
}
void Ecrire(platform::NoeudXml APere, const TElement& AElement) {
  platform::NoeudXml n = APere.AjouterEnfant(AElement.Nom);
  for (const auto& [nom, valeur] : AElement.Attributs) n.FixerAttribut(nom, valeur);
  // A variable (it has its type "T") carries its text, even an empty one.
  if (AElement.Variable) n.FixerTexte(AElement.Texte);
  for (const TElement& e : AElement.Enfants) Ecrire(n, e);
}

void BM_PageOrientationsParAppelsDirects(benchmark::State& AEtat) {
  const platform::DocumentXml requete = Requete();
  platform::DocumentXml modele;
  modele.ChargerUtf8(ParLeProducteur(requete));
  const TElement racine = Lire(modele.Racine());
  size_t taille = 0;
  for (auto _ : AEtat) {
    platform::DocumentXml reponse;
    const auto r = reponse.CreerRacine(racine.Nom);
    for (const TElement& e : racine.Enfants) Ecrire(r, e);
    const std::string texte = reponse.EnTexteUtf8(false, false);
    taille = texte.size();
    benchmark::DoNotOptimize(texte.data());
  }
  AEtat.counters["octets"] = static_cast<double>(taille);
}
BENCHMARK(BM_PageOrientationsParAppelsDirects);

}  // namespace

BENCHMARK_MAIN();
