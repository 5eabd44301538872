// One million mixed values (32-bit integers, doubles, capacity-30 short
// strings, GUIDs) written then read back through the binary formatter, beside
// a hand-written little-endian writer and reader over std::vector<uint8_t>
// producing the same bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "core/ChaineCourte.h"
#include "core/Comparateurs.h"
#include "core/FormateurBinaire.h"
#include "platform/Texte.h"

namespace {

using namespace core;
using TChaine30 = _TYPE_CHAINE_COURTE<30>;
constexpr int kNombre = 1'000'000;

struct TJeu {
  std::vector<Integer> entiers;
  std::vector<double> reels;
  std::vector<TChaine30> chaines;
  std::vector<TGUID> guids;
};

const TJeu& Jeu() {
  static const TJeu j = [] {
    TJeu r;
    const char16_t* mots[] = {u"Dupont", u"Élodie", u"Lefèvre-Martin", u"Anaïs", u"Collège Jean Moulin",
                              u"3e B", u"Mathématiques", u"Histoire-géographie et éducation civique"};
    for (int i = 0; i < kNombre / 4; ++i) {
      r.entiers.push_back(i * 7919 - 1000000);
      r.reels.push_back(i * 0.37 + 45000.25);
      r.chaines.emplace_back(StringView(mots[i % 8]));
      TGUID g;
      g.D1 = static_cast<Cardinal>(i);
      g.D2 = static_cast<Word>(i * 3);
      g.D4[7] = static_cast<Byte>(i);
      r.guids.push_back(g);
    }
    return r;
  }();
  return j;
}

void Formateur(benchmark::State& state) {
  const TJeu& j = Jeu();
  const TSerialiseur_ serialiser = TInfosGlobalesSerialiseurs::GetInfo<TChaine30>();
  TJeu lu;
  lu.entiers.resize(j.entiers.size());
  lu.reels.resize(j.reels.size());
  lu.chaines.resize(j.chaines.size());
  lu.guids.resize(j.guids.size());
  for (auto _ : state) {
    TMemoryStream flux;
    TBinaryFormatter f(TEncodage::Utf8, true, &flux);
    for (size_t i = 0; i < j.entiers.size(); ++i) {
      f.WriteInteger(j.entiers[i]);
      f.WriteDouble(j.reels[i]);
      serialiser(TypeModeSerialisation::mSerialise, const_cast<TChaine30*>(&j.chaines[i]), f);
      f.WriteGUID(j.guids[i]);
    }
    flux.SetPosition(0);
    for (size_t i = 0; i < j.entiers.size(); ++i) {
      f.ReadInteger(lu.entiers[i]);
      f.ReadDouble(lu.reels[i]);
      serialiser(TypeModeSerialisation::mDeserialise, &lu.chaines[i], f);
      f.ReadGUID(lu.guids[i]);
    }
    benchmark::DoNotOptimize(lu.chaines.back());
    state.counters["octets"] = static_cast<double>(flux.GetSize());
  }
  if (!(lu.chaines[5] == j.chaines[5]) || lu.guids[9] != j.guids[9]) state.SkipWithError("aller-retour faux");
  state.SetItemsProcessed(state.iterations() * kNombre);
}

template <class T>
void Poser(std::vector<uint8_t>& o, T v) {
  const size_t n = o.size();
  o.resize(n + sizeof(T));
  std::memcpy(o.data() + n, &v, sizeof(T));
}
template <class T>
T Prendre(const std::vector<uint8_t>& o, size_t& p) {
  T v;
  std::memcpy(&v, o.data() + p, sizeof(T));
  p += sizeof(T);
  return v;
}

void Manuel(benchmark::State& state) {
  const TJeu& j = Jeu();
  TJeu lu;
  lu.entiers.resize(j.entiers.size());
  lu.reels.resize(j.reels.size());
  lu.chaines.resize(j.chaines.size());
  lu.guids.resize(j.guids.size());
  for (auto _ : state) {
    std::vector<uint8_t> o;
    for (size_t i = 0; i < j.entiers.size(); ++i) {
      Poser(o, j.entiers[i]);
      Poser(o, j.reels[i]);
      const std::string u = platform::Utf16VersUtf8(j.chaines[i].TexteSansControle());
      Poser(o, static_cast<Integer>(u.size()));
      o.insert(o.end(), u.begin(), u.end());
      const auto g = j.guids[i].Octets();
      o.insert(o.end(), g.begin(), g.end());
    }
    size_t p = 0;
    for (size_t i = 0; i < j.entiers.size(); ++i) {
      lu.entiers[i] = Prendre<Integer>(o, p);
      lu.reels[i] = Prendre<double>(o, p);
      const auto n = static_cast<size_t>(Prendre<Integer>(o, p));
      lu.chaines[i].ConversionDepuisChaine(
          platform::Utf8VersUtf16(std::string_view(reinterpret_cast<const char*>(o.data() + p), n)));
      p += n;
      lu.guids[i] = TGUID::DepuisOctets(o.data() + p);
      p += 16;
    }
    benchmark::DoNotOptimize(lu.chaines.back());
    state.counters["octets"] = static_cast<double>(o.size());
  }
  if (!(lu.chaines[5] == j.chaines[5]) || lu.guids[9] != j.guids[9]) state.SkipWithError("aller-retour faux");
  state.SetItemsProcessed(state.iterations() * kNombre);
}

}  // namespace

BENCHMARK(Formateur)->Unit(benchmark::kMillisecond);
BENCHMARK(Manuel)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
