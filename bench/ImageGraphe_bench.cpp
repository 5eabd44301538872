// The radar image answer of a demo parent's child (800 x 600), in process
// through the server's road transport aside, from the session check to the
// PNG bytes, beside the same page encoded as PNG alone.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "business/people/CadreObjetsVlq.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_RelationEleveResponsable.h"
#include "model/queries/BaseXiVlq.h"
#include "model/schoollife/TableVlq_PublicationSurInternet.h"
#include "platform/BoucleEvenements.h"
#include "platform/HttpServeur.h"
#include "print/engine/ConvertisseurUnitesImp.h"
#include "print/graphs/ImprimableGrapheAraignee.h"
#include "print/graphs/InfosImpression.h"
#include "print/graphs/RapportJq.h"
#include "print/image/CibleRapportImage.h"
#include "print/image/TraitementRequeteFichierImage.h"
#include "web/pages/ContexteAppel.h"
#include "web/session/DonneesSessionUtilisateurBase.h"
#include "tools/demobase/GenerateurBaseDemo.h"
#include "webserver/AiguilleurHttp.h"
#include "webserver/ReponseHttp.h"
#include "webserver/ServeurHttp.h"

namespace {

using core::Cardinal;
namespace pg = print::graphs;
using O = model::shared::TypeGenreOngletInternet;
using E = webserver::TypeGenreEspace;

struct Banc {
  std::unique_ptr<demobase::TBaseDemo> Demo;
  platform::BoucleEvenements Boucle;
  webserver::TKxServeurHttp Serveur{&Boucle};
  web::session::TDonneesSessionUtilisateurBase Donnees;
  Cardinal Parent = 0, Enfant = 0;
  std::string Cible;

  Banc() {
    demobase::TOptionsDemo o;
    o.Graine = 5;
    o.NombreEleves = 60;
    o.Date = demobase::DateDepuisTexte("2027-01-15");
    o.SecretsDeTest = true;
    Demo = demobase::GenererBaseDemo(o);
    auto& x = Demo->Xi();
    model::queries::TContexteBaseCourante::Recenser(x);
    business::people::AffecterRangBaseCourante(x.RangBase());
    // The image handler and the session data read the served base.
    web::pages::InstallerSourceBaseServie([&x]() -> model::queries::TBaseXiVlq& { return x; });
    for (const Cardinal n : x.XiRelationEleveResponsable()->NumerosArticles()) {
      const auto& l = x.XiRelationEleveResponsable()->Get(n);
      if (l.AccesEspaceParents) {
        Parent = l.NumeroResponsable;
        Enfant = l.NumeroEleve;
        break;
      }
    }
    // The graph tab published in the parents' space.
    auto* publication = x.XiPublicationSurInternet();
    const Cardinal onglet = publication->IdentEnNumero(publication->GetOnglet(E::Espace_Parent, O::Onglet_GraphiqueResultat));
    if (onglet != 0) {
      auto ligne = *publication->Lire(onglet);
      ligne.Publie = true;
      publication->ModifierArticle(onglet, ligne);
    }
    print::image::TContexteImage c;
    c.NumeroAccesUtilisateur = [this](uint64_t) { return Parent; };
    c.GenreEspace = [](uint64_t) { return E::Espace_Parent; };
    c.Donnees = &Donnees;
    Serveur.Aiguilleur().Filtrer(std::make_unique<print::image::TFiltreRequeteFichierImage>(),
                                 std::make_shared<print::image::TTraitementRequeteFichierImage>(std::move(c)));
    Cible = "/Telechargements/images/image.png?Session=1&L=800&H=600&G=0&R=" +
            std::to_string(x.XiEleve()->NumeroEnIdent(Enfant));
  }
  ~Banc() {
    web::pages::InstallerSourceBaseServie(nullptr);
    model::queries::TContexteBaseCourante::Retirer(Demo->Xi());
  }
};

Banc& LeBanc() {
  static Banc b;
  return b;
}

platform::HttpRequete Requete(const std::string& ACible) {
  platform::HttpRequete r;
  r.Methode = "GET";
  r.Cible = ACible;
  r.AdressePair = "127.0.0.1";
  r.PortPair = 40000;
  r.Entetes = {{"Host", "127.0.0.1:8080"}, {"Accept", "image/png,image/*;q=0.8"}, {"Accept-Encoding", "identity"}};
  return r;
}

void BM_ImageRadar(benchmark::State& AEtat) {
  auto& b = LeBanc();
  const platform::HttpRequete r = Requete(b.Cible);
  size_t octets = 0;
  for (auto _ : AEtat) {
    platform::HttpReponse rep;
    b.Serveur.Traiter(r, rep);
    if (rep.Statut != 200) AEtat.SkipWithError("the radar is answered");
    octets = rep.Corps.size();
    benchmark::DoNotOptimize(rep.Corps.data());
  }
  AEtat.counters["octets"] = static_cast<double>(octets);
  AEtat.SetItemsProcessed(AEtat.iterations());
}
BENCHMARK(BM_ImageRadar)->Unit(benchmark::kMillisecond);

// The same page, laid out once, encoded as PNG alone.
void BM_PagePngSeule(benchmark::State& AEtat) {
  auto& b = LeBanc();
  print::ContexteImpression().ImpressionSimulee = true;
  webserver::TReponseHttp reponse;
  pg::TRapportJq rapport;
  print::image::TCibleRapportImage cible(rapport, reponse);
  rapport.SetCibleRapport(&cible, print::TypeCibleRapport::impCiblePublication);
  auto& p = rapport.Creer<pg::TImprimableGrapheAraignee>(std::make_unique<pg::TSourcesGraphes>());
  auto source = std::make_unique<pg::TSourceImprimableEleveClasse>();
  pg::TypeInfosImpression infos;
  pg::InitialiserInfosImpression(infos, b.Enfant, 0, model::queries::TypeChoixNotation::TousLesDevoirs, 0, 0, 0);
  source->ListeInfosEleveClasse().Ajouter(infos);
  rapport.AjouterSourceImprimable(std::move(source));
  auto& o = rapport.Options();
  o.FAvecDate = o.FAvecPage = o.FAvecBase = o.FAvecEtablissement = o.FAvecPied = false;
  o.FMargesPage = print::TMarges(0, 0.5, 0, 0);
  cible.OptionsImage().FRenduImage.FTailleDocumentPersonnalise = {800, 600};
  auto& a = p.OptionsAraignee();
  a.FEstGrapheComparaison = false;
  a.FClassementMatiereSelonBulletin = a.FAvecMoyClasse = true;
  a.FGenreDonneesImp = pg::TypeImpGrapheGenreDonnees::grapheEleve;
  a.FAvecLignePiedMatiere = a.FEstTitreNominatif = a.FAvecServicesNonVisible = true;
  b.Demo->Xi().XiEleve()->AccederParNumero(b.Enfant);
  rapport.GenererPages();
  size_t octets = 0;
  for (auto _ : AEtat) {
    std::string png;
    rapport.AffecterPageDansStreamImage(1, png);
    octets = png.size();
    benchmark::DoNotOptimize(png.data());
  }
  rapport.LibererPages();
  AEtat.counters["octets"] = static_cast<double>(octets);
}
BENCHMARK(BM_PagePngSeule)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
