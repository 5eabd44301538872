// Reading 100 000 agenda events of a current base from memory through
// their stored layout (field by field, as this product's bases and stream
// carry them), beside a hand-written copy of the same fields from the same
// stored records into the same table.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "formats/shared/EssaiLocaux_test.h"
#include "formats/shared/NetTableQdr_Internet.h"

namespace {

using namespace formats::shared;
using namespace formats::shared::essai;
using core::Cardinal;
namespace ms = model::shared;

constexpr Cardinal kEvenements = 100000;

core::String Texte(const std::string& s) { return core::String(s.begin(), s.end()); }

struct TEssaiEvenements {
  TEssaiEvenements() {
    Net.Ouvrir(P::Tzq_VELMARE, TypeVersion(12, 0, 0, 17));
    auto* net = Net.Table<TNetInternetEvenement>(u"INTERNETEVENEMENT");
    Stockes.reserve(kEvenements);
    for (Cardinal i = 1; i <= kEvenements; ++i) {
      ms::TypeInternetEvenement x;
      Base.XiInternetEvenement()->InitialiserArticle(x);
      x.Ident = i;
      x.Titre = Texte("Conseil de classe " + std::to_string(i));
      x.DateDeDebut = 46000 + i % 300;
      x.DateDeFin = x.DateDeDebut;
      x.HeureDeDebut = 0.70;
      x.HeureDeFin = 0.75;
      x.Couleur = 11313407;
      x.Commentaire = Texte("Salle " + std::to_string(i % 40));
      x.Publie = i % 2;
      x.Genre = ms::TypeGenreInternetEvenement::GIE_ConseilDeClasse;
      x.IdentZktSession = i;
      x.ListePublics = {ms::TypeGenreInternetPublic::InternetPublic_Parent};
      TypeNetInternetEvenement n;
      if (net->SerialiserArticle(x, n, TypeNetCommande::C, i)) throw std::logic_error("event not written");
      Stockes.push_back(n);
    }
    CopierALaMain();
    auto f = Formateur();
    Net.Table<TNetXiQdr>(u"INTERNETEVENEMENT")->SerialiserTout(f.get(), core::TFSComplet::Format());
    Section = Octets(*f);
  }
  // The hand-written copy of the same fields.
  void CopierALaMain() {
    ms::TXiInternetEvenement& t = *Base.XiInternetEvenement();
    t.Vider();
    for (const TypeNetInternetEvenement& n : Stockes) {
      ms::TypeInternetEvenement x;
      x.Ident = n.Ident;
      x.Titre = n.Titre;
      x.DateDeDebut = n.DateDeDebut;
      x.DateDeFin = n.DateDeFin;
      x.HeureDeDebut = n.HeureDeDebut;
      x.HeureDeFin = n.HeureDeFin;
      x.SansHoraire = n.SansHoraire != 0;
      x.Couleur = n.Couleur;
      x.Commentaire = n.Commentaire.Valeur();
      x.Publie = n.Publie != 0;
      x.Genre = static_cast<ms::TypeGenreInternetEvenement>(n.Genre);
      x.IdentZktSession = n.IdentZktSession;
      const core::Byte publics = n.ListePublics;
      x.ListePublics = ms::TypeListeInternetPublics::DepuisOctets(&publics);
      t.CreerArticle(x);
    }
    t.SetCompteurIdent(kEvenements);
  }
  TBaseXiEssaiQdr Base;
  TNetBaseSelon Net{Base, {{&ClasseNetInternetEvenement, typeid(ms::TXiInternetEvenement), u"INTERNETEVENEMENT"}}};
  std::vector<TypeNetInternetEvenement> Stockes;
  std::vector<uint8_t> Section;
};

TEssaiEvenements& Essai() {
  static TEssaiEvenements* e = new TEssaiEvenements();
  return *e;
}

void BM_LectureEvenements(benchmark::State& AEtat) {
  TEssaiEvenements& e = Essai();
  auto* table = e.Net.Table<TNetXiQdr>(u"INTERNETEVENEMENT");
  for (auto _ : AEtat) {
    e.Base.XiInternetEvenement()->Vider();
    core::TMemoryStream flux(e.Section);
    auto f = Formateur(&flux);
    table->DeserialiserTout(f.get(), core::TFSComplet::Format());
  }
  if (e.Base.XiInternetEvenement()->NombreArticles() != kEvenements) AEtat.SkipWithError("rows missing");
  AEtat.SetItemsProcessed(AEtat.iterations() * kEvenements);
}
BENCHMARK(BM_LectureEvenements)->Unit(benchmark::kMillisecond);

void BM_CopieManuelleEvenements(benchmark::State& AEtat) {
  TEssaiEvenements& e = Essai();
  for (auto _ : AEtat) e.CopierALaMain();
  if (e.Base.XiInternetEvenement()->NombreArticles() != kEvenements) AEtat.SkipWithError("rows missing");
  AEtat.SetItemsProcessed(AEtat.iterations() * kEvenements);
}
BENCHMARK(BM_CopieManuelleEvenements)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
