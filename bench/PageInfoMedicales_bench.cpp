// "PageInfoMedicales" for a base of 40 medical items (20 allergies, 20 food
// restrictions) and a student whose file lists 8 of them, composed and
// serialised, beside the same document written by direct calls of the typed
// XML from rows computed once.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/CreerLigne.h"
#include "business/people/CadreObjetsVlq.h"
#include "web/pages/ContexteAppel.h"
#include "web/pages/LiaisonsXml.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/queries/BaseXiVlq.h"
#include "model/shared/TableQdr_RelationDossierInfoMedical.h"
#include "platform/Texte.h"
#include "platform/Xml.h"
#include "web/session/VlqHttpDonneesPage.h"

namespace {

using core::Cardinal;
using core::String;
using web::protocol::TXmlDonneesProduit;
namespace ms = model::shared;
using L = web::pages::TypeLiaisonXml;
using bench_lignes::Creer;

constexpr Cardinal kParGenre = 20;

struct TJeu {
  std::unique_ptr<model::queries::TBaseXiVlq> Base = model::queries::TBaseXiVlq::Creer(0);
  Cardinal Eleve = 0;
  TJeu() {
    const Cardinal dossier = Creer(Base->XiDossierMedical(), [](ms::TypeDossierMedical& d) {
      d.NomMedecin = u"Dr Martin";
      d.TelephoneMedecin = u"01 02 03 04 05";
      d.CommentaireParent = u"Asthme léger\r\nInhalateur dans le cartable";
    });
    for (const auto genre : {ms::TypeGenreInfoMedicale::IFM_Allergie, ms::TypeGenreInfoMedicale::IFM_Restriction})
      for (Cardinal i = 0; i < kParGenre; ++i) {
        const Cardinal info = Creer(Base->XiInfoMedicale(), [&](ms::TypeInfoMedicale& r) {
          r.TypeInfo = genre;
          r.Libelle = u"Information médicale " + platform::U16(std::to_string(100 + i));
        });
        if (i % 5 == 0)
          Creer(Base->XiRelationDossierInfoMedical(), [&](ms::TypeRelationDossierInfoMedical& l) {
            l.NumeroDossierMedical = dossier;
            l.NumeroInfoMedicale = info;
          });
      }
    Eleve = Creer(Base->XiEleve(), [&](model::assessment::TypeEleve& e) {
      e.Nom = u"Durand";
      e.Prenom = u"Jean";
      e.NumeroDossierMedical = dossier;
    });
    model::queries::TContexteBaseCourante::Recenser(*Base);
    business::people::AffecterRangBaseCourante(0);
    // The bindings read the served base.
    web::pages::InstallerSourceBaseServie([b = Base.get()]() -> model::queries::TBaseXiVlq& { return *b; });
  }
  ~TJeu() {
    web::pages::InstallerSourceBaseServie(nullptr);
    model::queries::TContexteBaseCourante::Retirer(*Base);
  }
  // A parent's call.
  web::pages::TContexteAppel Contexte() const {
    web::pages::TContexteAppel c{*Base};
    c.Espace = webserver::TypeGenreEspace::Espace_Parent;
    return c;
  }
};

TJeu& Jeu() {
  static TJeu jeu;
  return jeu;
}

void BM_PageInfoMedicalesParLeProducteur(benchmark::State& AEtat) {
  auto& jeu = Jeu();
  platform::DocumentXml requete;
  const auto r = requete.CreerRacine(u"PageInfoMedicales");
  web::pages::TXmlDonneesEleve::CreerNoeud(r, u"Eleve", jeu.Eleve);
  const web::pages::TContexteAppel contexte = jeu.Contexte();
  size_t taille = 0;
  for (auto _ : AEtat) {
    platform::DocumentXml reponse;
    web::session::THttpDonneesPage::PageInfoMedicales(reponse.CreerRacine(u"PageInfoMedicalesReponse"), r, contexte);
    const std::string texte = reponse.EnTexteUtf8(false, false);
    taille = texte.size();
    benchmark::DoNotOptimize(texte.data());
  }
  AEtat.counters["octets"] = static_cast<double>(taille);
}
BENCHMARK(BM_PageInfoMedicalesParLeProducteur);

// The reference: the same elements from rows computed once.
void BM_PageInfoMedicalesParAppelsDirects(benchmark::State& AEtat) {
  auto& jeu = Jeu();
  struct TInfo {
    Cardinal Ident;
    String Libelle;
    bool Actif;
  };
  auto* infos = jeu.Base->XiInfoMedicale();
  auto* liens = jeu.Base->XiRelationDossierInfoMedical();
  const auto& eleve = *jeu.Base->XiEleve()->Lire(jeu.Eleve);
  const auto& dossier = *jeu.Base->XiDossierMedical()->Lire(eleve.NumeroDossierMedical);
  std::vector<TInfo> blocs[2];
  for (Cardinal n : infos->IndexParTypeEtLibelle()->NumerosArticles()) {
    const auto& i = *infos->Lire(n);
    if (i.TypeInfo == ms::TypeGenreInfoMedicale::IFM_Vaccination) continue;
    const bool actif = liens->NumeroArticleDeDossierEtInfo(eleve.NumeroDossierMedical, n) != 0;
    blocs[i.TypeInfo == ms::TypeGenreInfoMedicale::IFM_Allergie ? 0 : 1].push_back({i.Ident, i.Libelle, actif});
  }
  size_t taille = 0;
  for (auto _ : AEtat) {
    platform::DocumentXml reponse;
    const auto racine = reponse.CreerRacine(u"PageInfoMedicalesReponse");
    TXmlDonneesProduit::CreerString(racine, u"NomMedecin", dossier.NomMedecin);
    TXmlDonneesProduit::CreerString(racine, u"TelephoneMedecin", dossier.TelephoneMedecin);
    TXmlDonneesProduit::CreerString(racine, u"Commentaire", dossier.CommentaireParent);
    TXmlDonneesProduit::CreerBoolean(racine, u"MangeALaCantine", false);
    const char16_t* noms[2][2] = {{u"Allergies", u"Allergie"}, {u"Restrictions", u"Restriction"}};
    for (int b = 0; b < 2; ++b) {
      const auto bloc = TXmlDonneesProduit::CreerCategorie(racine, noms[b][0], -1, -1);
      for (const TInfo& i : blocs[b])
        TXmlDonneesProduit::CreerBoolean(TXmlDonneesProduit::CreerCategorie(bloc, noms[b][1], -1, i.Ident, i.Libelle),
                                         u"Actif", i.Actif);
    }
    const std::string texte = reponse.EnTexteUtf8(false, false);
    taille = texte.size();
    benchmark::DoNotOptimize(texte.data());
  }
  AEtat.counters["octets"] = static_cast<double>(taille);
}
BENCHMARK(BM_PageInfoMedicalesParAppelsDirects);

}  // namespace

BENCHMARK_MAIN();
