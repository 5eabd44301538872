// Reading and writing one million articles of a three-table stored shared
// base from memory (markers, field by field, one reference each converted
// from its ident), beside two plain reads of the same bytes (through the
// formatter, marker then record per article; and in blocks, as a buffered
// read takes them), beside creating the same rows directly (the in-memory
// tables' own share) and beside the least any load into rows held one by one
// does with those bytes (a hand-written model, without the tables).
// Counters give MB/s of stored bytes.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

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
    // The stream and its copy of the bytes outlive the timing: giving back
    // 50 MB is not part of reading them (it took three quarters of the plain
    // reads' time below).
    auto flux = std::make_unique<core::TMemoryStream>(octets);
    auto f = Formateur(flux.get());
    state.ResumeTiming();
    for (Integer t = 0; t < kTables; ++t) net->Table(t)->DeserialiserTout(f.get(), core::TFSComplet::Format());
    state.PauseTiming();
    if (base->Tables[2]->NombreArticles() != static_cast<Cardinal>(kArticles / kTables)) state.SkipWithError("lost");
    f.reset();
    flux.reset();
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
    // The stream owns a copy of the bytes: made and given back outside the
    // timing, as the reading benchmark does, so that only the read is measured.
    state.PauseTiming();
    auto flux = std::make_unique<core::TMemoryStream>(octets);
    auto f = Formateur(flux.get());
    state.ResumeTiming();
    benchmark::DoNotOptimize(LireSimplement(*f));
    state.PauseTiming();
    f.reset();
    flux.reset();
    state.ResumeTiming();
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
    auto flux = std::make_unique<core::TMemoryStream>(octets);
    state.ResumeTiming();
    if (LireParBlocs(*flux) != static_cast<int64_t>(octets.size())) state.SkipWithError("short read");
    state.PauseTiming();
    flux.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(octets.size()));
}
BENCHMARK(BM_LectureTamponneeMemesOctets)->Unit(benchmark::kMillisecond)->Iterations(20);

// The least a load into rows held one by one can do with the same bytes:
// each record's tag checked and its image taken, its row built in a slot of
// blocks allocated once and reused (so no page is faulted in), the record's
// fields assigned with its department converted through an array, the slot
// listed and (ident, number) appended to an ident list kept in order. No
// hook, level, error or check beyond those. What the in-memory tables cost
// above the plain reads cannot go below this.
struct TLignePlancher {
  Integer Tag = 0;
  Cardinal Numero = 0;
  TypeLigneBanc Ligne;
};

[[gnu::noinline]] Cardinal ChargerAuPlancher(const std::vector<uint8_t>& AOctets,
                                             std::vector<std::unique_ptr<TLignePlancher[]>>& ABlocs,
                                             std::vector<TLignePlancher*> (&AListes)[kTables],
                                             std::vector<std::pair<Cardinal, Cardinal>> (&AParIdents)[kTables],
                                             const std::vector<Cardinal>& ADepartements) {
  constexpr size_t kParBloc = 1024;
  const uint8_t* p = AOctets.data();
  const uint8_t* const fin = p + AOctets.size();
  size_t pris = 0;
  Cardinal crees = 0;
  auto lire = [&](auto& AValeur) {
    if (fin - p < static_cast<std::ptrdiff_t>(sizeof AValeur)) std::abort();
    std::memcpy(&AValeur, p, sizeof AValeur);
    p += sizeof AValeur;
  };
  for (Integer t = 0; t < kTables; ++t) {
    Cardinal compteur = 0;
    Integer n = 0;
    lire(compteur);
    lire(n);
    auto& lignes = AListes[t];
    auto& parIdent = AParIdents[t];
    lignes.clear();
    parIdent.clear();
    for (Integer i = 0; i < n; ++i) {
      Cardinal tag = 0;
      lire(tag);
      if (tag != objectdb::kTagArticleEcrit || fin - p < TypeNetLigneBanc::kTailleBrute) std::abort();
      TypeNetLigneBanc net;
      std::memcpy(static_cast<void*>(&net), p, TypeNetLigneBanc::kTailleBrute);
      p += TypeNetLigneBanc::kTailleBrute;
      if (pris == ABlocs.size() * kParBloc) ABlocs.push_back(std::make_unique<TLignePlancher[]>(kParBloc));
      auto* l = new (&ABlocs[pris / kParBloc][pris % kParBloc]) TLignePlancher();
      ++pris;
      l->Numero = static_cast<Cardinal>(lignes.size()) + 1;
      l->Ligne.Ident = net.Ident;
      l->Ligne.Libelle = net.Libelle;
      l->Ligne.NumeroDepartement = net.IdentDepartement < ADepartements.size() ? ADepartements[net.IdentDepartement] : 0;
      l->Ligne.Valeur = net.Valeur;
      lignes.push_back(l);
      if (!parIdent.empty() && parIdent.back().first >= net.Ident) std::abort();
      parIdent.emplace_back(net.Ident, l->Numero);
      ++crees;
    }
  }
  return crees;
}

void BM_PlancherMemesLignes(benchmark::State& state) {
  const auto& octets = Sections();
  std::vector<std::unique_ptr<TLignePlancher[]>> blocs;
  std::vector<TLignePlancher*> lignes[kTables];
  std::vector<std::pair<Cardinal, Cardinal>> parIdent[kTables];
  std::vector<Cardinal> departements(kDepartements + 1);
  for (Cardinal d = 1; d <= kDepartements; ++d) departements[d] = d;
  // Once before the timing: every block and list is then in place and faulted in.
  ChargerAuPlancher(octets, blocs, lignes, parIdent, departements);
  for (auto _ : state)
    if (ChargerAuPlancher(octets, blocs, lignes, parIdent, departements) != static_cast<Cardinal>(kArticles / kTables * kTables))
      state.SkipWithError("lost");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(octets.size()));
}
BENCHMARK(BM_PlancherMemesLignes)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
