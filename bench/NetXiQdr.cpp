// Reading and writing one million articles of a three-table stored shared
// base from memory (markers, field by field, one reference each converted
// from its ident), beside two plain reads of the same bytes (through the
// formatter, marker then record per article; and in blocks, as a buffered
// read takes them) and beside creating the same rows directly (the
// in-memory tables' own share). Counters give MB/s of stored bytes.
#include <benchmark/benchmark.h>

#include <cstring>

#include "core/DescriptionTypesMacros.h"
#include "formats/shared/EssaiFormats_test.h"

namespace {

using namespace formats::shared;
using namespace formats::shared::essai;
using core::Cardinal;
using core::Integer;

constexpr Integer kArticles = 1000000;
constexpr Integer kTables = 3;
constexpr Cardinal kDepartements = 100;

struct TypeLigneBanc {
  Cardinal Ident = 0;
  core::TypeChaineCourte20 Libelle;
  Cardinal NumeroDepartement = 0;
  Integer Valeur = 0;
};
QUORVEL_DECRIRE_RECORD(TypeLigneBanc, Ident, Libelle, NumeroDepartement, Valeur)

#pragma pack(push, 1)
struct TypeNetLigneBanc {
  static constexpr Integer kTailleBrute = 54;
  Cardinal Ident = 0;
  core::TypeChaineCourte20 Libelle;
  Cardinal IdentDepartement = 0;
  Integer Valeur = 0;
};
#pragma pack(pop)
QUORVEL_TAILLE_BRUTE(TypeNetLigneBanc);
QUORVEL_CHAMP_BRUT(TypeNetLigneBanc, IdentDepartement, 46);
QUORVEL_DECRIRE_RECORD(TypeNetLigneBanc, Ident, Libelle, IdentDepartement, Valeur)

template <int N>
class TXiBanc : public objectdb::TXiClientServeur<TypeLigneBanc> {};

template <int K>
class TNetBanc : public TNetXiQdrType<TypeLigneBanc, TypeNetLigneBanc> {
  QUORVEL_CLASSE(TNetBanc, TNetXiQdr)

 public:
  using TNetXiQdrType::TNetXiQdrType;
  // Reached once, as a layout reaches its tables through the shared base.
  TXiDepartement* Departements() {
    if (!FDepartements) FDepartements = FBaseXi->GetTable<TXiDepartement>();
    return FDepartements;
  }
  TRef<core::IErreur> DeserialiserArticle(const TypeNetLigneBanc& N, TypeLigneBanc& X, TypeNetCommande) override {
    TRef<core::IErreur> e;
    X.Ident = N.Ident;
    X.Libelle = N.Libelle;
    X.NumeroDepartement = IdentEnNumeroDeserialisation(Departements(), N.IdentDepartement, false, FXi, e);
    X.Valeur = N.Valeur;
    return e;
  }
  TRef<core::IErreur> SerialiserArticle(const TypeLigneBanc& X, TypeNetLigneBanc& N, TypeNetCommande,
                                        Cardinal) override {
    TRef<core::IErreur> e;
    N.Ident = X.Ident;
    N.Libelle = X.Libelle;
    N.IdentDepartement = NumeroEnIdentSerialisation(Departements(), X.NumeroDepartement, false, FXi, e);
    N.Valeur = X.Valeur;
    return e;
  }

 private:
  TXiDepartement* FDepartements = nullptr;
};

class TBaseBanc : public objectdb::TBaseXi {
 public:
  TBaseBanc() : TBaseXi(0) { Construire(); }
  void InstancierTables() override {
    Departements = Ajouter(std::make_unique<TXiDepartement>());
    Tables[0] = Ajouter(std::make_unique<TXiBanc<0>>());
    Tables[1] = Ajouter(std::make_unique<TXiBanc<1>>());
    Tables[2] = Ajouter(std::make_unique<TXiBanc<2>>());
  }
  TXiDepartement* Departements = nullptr;
  objectdb::TXiClientServeur<TypeLigneBanc>* Tables[kTables] = {};
};

class TNetBaseBanc : public objectdb::TNetBaseMonoFichier {
 public:
  explicit TNetBaseBanc(TBaseBanc& ABase)
      : objectdb::TNetBaseMonoFichier(
            +[](objectdb::TNetBase* B) { return std::make_unique<objectdb::TNetControleBase>(B, u".vlq"); },
            core::CreerRef<TListeFormatsEssai>()) {
    SetVersionEcriture(core::TypeVersion(12, 0, 0, 17));
    SetBaseXi(&ABase);
    DeclarerVersionLue(TypeProduitQuorvel::Tzq_VELMARE, core::TypeVersion(12, 0, 0, 17));
  }
  ~TNetBaseBanc() override { SetBaseXi(nullptr); }
  TNetXiQdr* Table(Integer i) { return dynamic_cast<TNetXiQdr*>(GetNetDonnee(i)); }

 protected:
  void DeclarerNetDonnees() override {
    EnregistrerNetXi(*this, ClasseNetXi<TNetBanc<0>>(), typeid(TXiBanc<0>), u"BANC0", GetSuffixe(), {});
    EnregistrerNetXi(*this, ClasseNetXi<TNetBanc<1>>(), typeid(TXiBanc<1>), u"BANC1", GetSuffixe(), {});
    EnregistrerNetXi(*this, ClasseNetXi<TNetBanc<2>>(), typeid(TXiBanc<2>), u"BANC2", GetSuffixe(), {});
  }
};

void Remplir(TBaseBanc& ABase) {
  for (Cardinal d = 1; d <= kDepartements; ++d) {
    TypeDepartement dep;
    dep.Ident = d;
    dep.Code = core::TypeChaineCourte3(std::u16string{char16_t(u'0' + d / 100), char16_t(u'0' + d / 10 % 10),
                                                      char16_t(u'0' + d % 10)});
    ABase.Departements->CreerArticle_Untyped(&dep);
  }
  ABase.Departements->SetCompteurIdent(kDepartements);
  for (Integer t = 0; t < kTables; ++t) {
    auto* x = ABase.Tables[t];
    for (Integer i = 0; i < kArticles / kTables; ++i) {
      TypeLigneBanc l;
      l.Ident = static_cast<Cardinal>(i + 1);
      l.Libelle = u"Ligne de banc";
      l.NumeroDepartement = static_cast<Cardinal>(i % kDepartements) + 1;
      l.Valeur = i;
      x->CreerArticle_Untyped(&l);
    }
    x->SetCompteurIdent(static_cast<Cardinal>(kArticles / kTables));
  }
}

// The three sections, one after the other.
std::vector<uint8_t>& Sections() {
  static std::vector<uint8_t> octets = [] {
    TBaseBanc base;
    Remplir(base);
    TNetBaseBanc net(base);
    auto f = Formateur();
    for (Integer t = 0; t < kTables; ++t) net.Table(t)->SerialiserTout(f.get(), core::TFSComplet::Format());
    return Octets(*f);
  }();
  return octets;
}

void BM_EcrireTroisTables(benchmark::State& state) {
  TBaseBanc base;
  Remplir(base);
  TNetBaseBanc net(base);
  int64_t octets = 0;
  for (auto _ : state) {
    auto f = Formateur();
    for (Integer t = 0; t < kTables; ++t) net.Table(t)->SerialiserTout(f.get(), core::TFSComplet::Format());
    octets += f->Stream()->GetSize();
    benchmark::DoNotOptimize(f->Stream()->GetSize());
  }
  state.SetBytesProcessed(octets);
}
BENCHMARK(BM_EcrireTroisTables)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LireTroisTables(benchmark::State& state) {
  const auto& octets = Sections();
  for (auto _ : state) {
    state.PauseTiming();
    auto base = std::make_unique<TBaseBanc>();
    for (Cardinal d = 1; d <= kDepartements; ++d) {
      TypeDepartement dep;
      dep.Ident = d;
      dep.Code = core::TypeChaineCourte3(std::u16string{char16_t(u'0' + d / 100), char16_t(u'0' + d / 10 % 10),
                                                        char16_t(u'0' + d % 10)});
      base->Departements->CreerArticle_Untyped(&dep);
    }
    auto net = std::make_unique<TNetBaseBanc>(*base);
    core::TMemoryStream flux(octets);
    auto f = Formateur(&flux);
    state.ResumeTiming();
    for (Integer t = 0; t < kTables; ++t) net->Table(t)->DeserialiserTout(f.get(), core::TFSComplet::Format());
    state.PauseTiming();
    if (base->Tables[2]->NombreArticles() != static_cast<Cardinal>(kArticles / kTables)) state.SkipWithError("lost");
    net.reset();
    base.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(octets.size()));
}
BENCHMARK(BM_LireTroisTables)->Unit(benchmark::kMillisecond)->Iterations(3);

// What the in-memory tables cost alone: the same rows created directly,
// without reading or converting anything.
void BM_CreationSeuleMemesLignes(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto base = std::make_unique<TBaseBanc>();
    state.ResumeTiming();
    for (Integer t = 0; t < kTables; ++t) {
      auto* x = base->Tables[t];
      for (Integer i = 0; i < kArticles / kTables; ++i) {
        TypeLigneBanc l;
        l.Ident = static_cast<Cardinal>(i + 1);
        l.Libelle = u"Ligne de banc";
        l.NumeroDepartement = static_cast<Cardinal>(i % kDepartements) + 1;
        l.Valeur = i;
        x->CreerArticle_Untyped(&l);
      }
    }
    state.PauseTiming();
    base.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(Sections().size()));
}
BENCHMARK(BM_CreationSeuleMemesLignes)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same bytes through the same formatter: each header, then per article
// its marker and its record into one buffer. Out of line, so that an
// instruction count can be taken of it alone.
[[gnu::noinline]] Cardinal LireSimplement(core::TBinaryFormatter& f) {
  uint8_t tampon[TypeNetLigneBanc::kTailleBrute];
  Cardinal somme = 0;
  for (Integer t = 0; t < kTables; ++t) {
    Cardinal compteur = 0, marque = 0;
    Integer n = 0;
    f.ReadCardinal(compteur);
    f.ReadInteger(n);
    for (Integer i = 0; i < n; ++i) {
      f.ReadCardinal(marque);
      f.ReadBuffer(tampon, sizeof tampon);
      somme += tampon[0];
    }
  }
  return somme;
}

void BM_LectureSimpleMemesOctets(benchmark::State& state) {
  const auto& octets = Sections();
  for (auto _ : state) {
    // The stream owns a copy of the bytes: made outside the timing, as the
    // reading benchmark does, so that only the read is measured.
    state.PauseTiming();
    core::TMemoryStream flux(octets);
    auto f = Formateur(&flux);
    state.ResumeTiming();
    benchmark::DoNotOptimize(LireSimplement(*f));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(octets.size()));
}
BENCHMARK(BM_LectureSimpleMemesOctets)->Unit(benchmark::kMillisecond)->Iterations(20);

// A plain buffered read of the same bytes: the stream taken in blocks of
// 64 KiB into one buffer, as a buffered file read takes them, without the
// formatter's call per value.
[[gnu::noinline]] int64_t LireParBlocs(core::TStream& AFlux) {
  std::vector<uint8_t> bloc(size_t{1} << 16);
  int64_t lu = 0;
  for (int64_t n; (n = AFlux.Read(bloc.data(), static_cast<int64_t>(bloc.size()))) > 0;) {
    benchmark::DoNotOptimize(bloc.data());
    lu += n;
  }
  return lu;
}

void BM_LectureTamponneeMemesOctets(benchmark::State& state) {
  const auto& octets = Sections();
  for (auto _ : state) {
    state.PauseTiming();
    core::TMemoryStream flux(octets);
    state.ResumeTiming();
    if (LireParBlocs(flux) != static_cast<int64_t>(octets.size())) state.SkipWithError("short read");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(octets.size()));
}
BENCHMARK(BM_LectureTamponneeMemesOctets)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
