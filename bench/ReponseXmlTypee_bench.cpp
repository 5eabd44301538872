// An answer of 10 000 categories written with CreerNoeud (number, genre,
// label), each holding a string, a cardinal and a date-time variable, then
// serialised; against the same document built and serialised by direct
// pugixml calls with the texts formatted by hand. The typed form should stay
// within 1.5 times the direct one.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "platform/Xml.h"
#include "web/protocol/XmlDonneesProduit.h"

namespace {

using core::Cardinal;
using core::String;
using web::protocol::TXmlDonneesProduit;

constexpr int kCategories = 10000;

struct TJeu {
  std::vector<String> Libelles, Noms;
  std::vector<std::string> Libelles8, Noms8;
  core::TDateTime Date = platform::EncoderDate(2011, 12, 25) + platform::EncoderHeure(8, 5, 0);
  TJeu() {
    for (int i = 0; i < kCategories; ++i) {
      Libelles8.push_back("Eleve " + std::to_string(i));
      Noms8.push_back("Nom " + std::to_string(i * 7));
      Libelles.push_back(platform::Utf8VersUtf16(Libelles8.back()));
      Noms.push_back(platform::Utf8VersUtf16(Noms8.back()));
    }
  }
};
const TJeu& Jeu() {
  static const TJeu jeu;
  return jeu;
}

void BM_ReponseTypee(benchmark::State& state) {
  const TJeu& j = Jeu();
  size_t taille = 0;
  for (auto _ : state) {
    platform::DocumentXml doc;
    web::protocol::TNoeudXml racine = doc.CreerRacine(u"Reponse");
    for (int i = 0; i < kCategories; ++i) {
      web::protocol::TNoeudXml n =
          TXmlDonneesProduit::CreerNoeud(racine, u"Eleve", static_cast<Cardinal>(i + 1), 4, j.Libelles[i]);
      TXmlDonneesProduit::CreerString(n, u"Nom", j.Noms[i]);
      TXmlDonneesProduit::CreerCardinal(n, u"Age", static_cast<Cardinal>(i));
      TXmlDonneesProduit::CreerDateTime(n, u"Date", j.Date + i, true);
    }
    const std::string texte = doc.EnTexteUtf8(false, false);
    taille = texte.size();
    benchmark::DoNotOptimize(texte.data());
  }
  state.counters["octets"] = static_cast<double>(taille);
}
BENCHMARK(BM_ReponseTypee)->Unit(benchmark::kMillisecond);

struct TEcrivainChaine : pugi::xml_writer {
  std::string Texte;
  void write(const void* data, size_t size) override { Texte.append(static_cast<const char*>(data), size); }
};

void BM_ReponsePugixmlDirecte(benchmark::State& state) {
  const TJeu& j = Jeu();
  size_t taille = 0;
  char tampon[32];
  for (auto _ : state) {
    pugi::xml_document doc;
    pugi::xml_node racine = doc.append_child("Reponse");
    for (int i = 0; i < kCategories; ++i) {
      pugi::xml_node n = racine.append_child("Eleve");
      n.append_attribute("G") = "4";
      n.append_attribute("N") = std::to_string(i + 1).c_str();
      n.append_attribute("L") = j.Libelles8[i].c_str();
      pugi::xml_node s = n.append_child("Nom");
      s.append_attribute("T") = "3";
      s.append_child(pugi::node_pcdata).set_value(j.Noms8[i].c_str());
      pugi::xml_node c = n.append_child("Age");
      c.append_attribute("T") = "1";
      c.append_child(pugi::node_pcdata).set_value(std::to_string(i).c_str());
      int a, m, d, h, mi, se, ms;
      platform::DecoderDate(j.Date + i, a, m, d);
      platform::DecoderHeure(j.Date + i, h, mi, se, ms);
      std::snprintf(tampon, sizeof tampon, "%02d/%02d/%04d %02d:%02d:%02d", d, m, a, h, mi, se);
      pugi::xml_node t = n.append_child("Date");
      t.append_attribute("T") = "7";
      t.append_child(pugi::node_pcdata).set_value(tampon);
    }
    TEcrivainChaine e;
    doc.save(e, "", pugi::format_raw);
    taille = e.Texte.size();
    benchmark::DoNotOptimize(e.Texte.data());
  }
  state.counters["octets"] = static_cast<double>(taille);
}
BENCHMARK(BM_ReponsePugixmlDirecte)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
