// 100 000 teachers written and read back through their current stored
// layout (field by field behind the record markers, every reference
// converted between ident and article number), beside a hand-written copy
// of the same 1817-byte records to and from a little-endian buffer, and
// beside the same rows created directly (the in-memory table's share).
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "formats/shared/EssaiProfesseurs_test.h"

namespace {

using namespace formats::shared;
using namespace formats::shared::essai;
using core::Cardinal;

constexpr Cardinal kProfesseurs = 100000;

// One base for the run: the rows are made once.
struct TBancProfesseurs {
  TBaseXiProfesseurs Base;
  TNetBaseProfesseurs Net{Base};
  TNetXiQdr* Table = nullptr;
  TBancProfesseurs() {
    Base.Remplir();
    for (Cardinal i = 1; i <= kProfesseurs; ++i) {
      const std::string n = std::to_string(i);
      auto p = Base.Professeur(u"Professeur " + core::String(n.begin(), n.end()), u"P");
      p.Commentaire = u"Commentaire du professeur";
      p.Ident = i;
      Base.Professeurs->SetCompteurIdent(i);
      Base.Professeurs->CreerArticle_Untyped(&p);
    }
    Net.Ouvrir(objectdb::TypeProduitQuorvel::Tzq_VELMARE, core::TypeVersion(12));
    Table = Net.Professeurs();
  }
};
TBancProfesseurs& Banc() {
  static TBancProfesseurs b;
  return b;
}

void BM_ProfesseursCouranteEcritureLecture(benchmark::State& state) {
  auto& b = Banc();
  size_t octets = 0;
  for (auto _ : state) {
    auto f = Formateur();
    b.Table->SerialiserTout(f.get(), core::TFSComplet::Format());
    // Read back from the bytes just written: a copy of them into another
    // stream is no part of either step.
    core::TStream* flux = f->Stream();
    octets = static_cast<size_t>(flux->GetSize());
    b.Base.Professeurs->Vider();
    flux->SetPosition(0);
    auto g = Formateur(flux);
    b.Table->DeserialiserTout(g.get(), core::TFSComplet::Format());
    if (b.Base.Professeurs->NombreArticles() != kProfesseurs) state.SkipWithError("rows lost");
  }
  state.counters["octets"] = static_cast<double>(octets);
}
BENCHMARK(BM_ProfesseursCouranteEcritureLecture)->Unit(benchmark::kMillisecond);

// What the in-memory table costs alone: the same rows emptied and created
// again directly, nothing written, read or converted.
void BM_ProfesseursCreationSeule(benchmark::State& state) {
  auto& b = Banc();
  auto& t = *b.Base.Professeurs;
  std::vector<model::shared::TypeProfesseur> lignes;
  for (Cardinal n : t.ListeArticlesParIdent()) lignes.push_back(*t.Lire(n));
  for (auto _ : state) {
    t.Vider();
    for (const auto& l : lignes) t.CreerArticle_Untyped(&l);
    if (t.NombreArticles() != kProfesseurs) state.SkipWithError("rows lost");
  }
}
BENCHMARK(BM_ProfesseursCreationSeule)->Unit(benchmark::kMillisecond);

// The floor: each record's 1817 bytes copied out and back, nothing converted.
void BM_ProfesseursCopieManuelle(benchmark::State& state) {
  std::vector<TypeNetProfesseur> lignes(kProfesseurs);
  for (Cardinal i = 0; i < kProfesseurs; ++i) lignes[i].Ident = i + 1;
  std::vector<TypeNetProfesseur> relues(kProfesseurs);
  for (auto _ : state) {
    std::vector<uint8_t> tampon(8 + static_cast<size_t>(kProfesseurs) * (4 + sizeof(TypeNetProfesseur)));
    uint8_t* p = tampon.data() + 8;
    for (const auto& l : lignes) {
      std::memcpy(p, "ArTi", 4);
      std::memcpy(p + 4, &l, sizeof l);
      p += 4 + sizeof l;
    }
    const uint8_t* q = tampon.data() + 8;
    for (auto& r : relues) {
      std::memcpy(&r, q + 4, sizeof r);
      q += 4 + sizeof r;
    }
    benchmark::DoNotOptimize(relues.data());
  }
}
BENCHMARK(BM_ProfesseursCopieManuelle)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
