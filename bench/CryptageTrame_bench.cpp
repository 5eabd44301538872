// Frame encipher + decipher against the raw primitives it is built on
// (AES-128-CTR and MD5 over the same bytes, both ways).
#include <benchmark/benchmark.h>

#include <vector>

#include "core/CryptageTrame.h"
#include "platform/Crypto.h"

namespace {

std::vector<uint8_t> Donnees(size_t n) {
  std::vector<uint8_t> o(n);
  for (size_t i = 0; i < n; ++i) o[i] = static_cast<uint8_t>(i * 31 + 7);
  return o;
}

void BM_TrameChiffrementEtDechiffrement(benchmark::State& state) {
  const auto clair = Donnees(static_cast<size_t>(state.range(0)));
  core::TClassCryptageClientServeur emetteur, recepteur;
  emetteur.SetClef(u"clef de session");
  recepteur.SetClef(u"clef de session");
  emetteur.SetAction(core::TypeActionCryptage::Action_Cryptage);
  recepteur.SetAction(core::TypeActionCryptage::Action_Decryptage);
  std::vector<uint8_t> trame, retour;
  for (auto _ : state) {
    emetteur.InitialiserFluxATraiter(clair.data(), static_cast<core::Cardinal>(clair.size()));
    trame.resize(emetteur.DimensionDuFluxResultat());
    emetteur.TraiterLeFlux(trame.data());
    recepteur.InitialiserFluxATraiter(trame.data(), static_cast<core::Cardinal>(trame.size()));
    retour.resize(recepteur.DimensionDuFluxResultat());
    if (!recepteur.TraiterLeFlux(retour.data())) state.SkipWithError("digest mismatch");
    benchmark::DoNotOptimize(retour.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

void BM_AesCtrEtMd5Bruts(benchmark::State& state) {
  const auto clair = Donnees(static_cast<size_t>(state.range(0)));
  const platform::Bloc16 cle = platform::Md5("clef de session", 15);
  uint8_t compteur[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  std::vector<uint8_t> chiffre(clair.size()), retour(clair.size());
  for (auto _ : state) {
    auto m1 = platform::Md5(clair.data(), clair.size());
    platform::Aes128Ctr(cle.data(), compteur).Traiter(clair.data(), chiffre.data(), clair.size());
    platform::Aes128Ctr(cle.data(), compteur).Traiter(chiffre.data(), retour.data(), retour.size());
    auto m2 = platform::Md5(retour.data(), retour.size());
    benchmark::DoNotOptimize(m1);
    benchmark::DoNotOptimize(m2);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

}  // namespace

BENCHMARK(BM_TrameChiffrementEtDechiffrement)->Arg(1 << 20)->Arg(64 << 10);
BENCHMARK(BM_AesCtrEtMd5Bruts)->Arg(1 << 20)->Arg(64 << 10);

BENCHMARK_MAIN();
