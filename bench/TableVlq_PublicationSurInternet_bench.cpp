// The publication tree as a page request reads it: 3 000 nodes, ten spaces
// of 60 tabs (ten general tabs holding five tabs each) with their settings.
// Whether a tab is published, and a tab's string setting, per call, beside
// the same walk and lookups written over std::map of the same nodes with the
// same name order (locale order, case ignored).
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "model/schoollife/TableVlq_PublicationSurInternet.h"
#include "platform/Collation.h"
#include "platform/Texte.h"

namespace {

using core::Cardinal;
using core::String;
using model::schoollife::TXiPublicationSurInternet;
using model::schoollife::TypeHttpVariable;
using model::schoollife::TypePublicationSurInternet;
using model::shared::TypeGenreOngletInternet;
using webserver::TypeGenreEspace;

constexpr TypeGenreEspace kEspaces[] = {
    TypeGenreEspace::Espace_Commun,   TypeGenreEspace::Espace_Professeur, TypeGenreEspace::Espace_Parent,
    TypeGenreEspace::Espace_Eleve,    TypeGenreEspace::Espace_Entreprise, TypeGenreEspace::Espace_Academie,
    TypeGenreEspace::Mobile_Eleve,    TypeGenreEspace::Mobile_Parent,     TypeGenreEspace::Mobile_Professeur,
    TypeGenreEspace::Espace_Etablissement};
constexpr Cardinal kOnglets = 60;
constexpr Cardinal kGeneraux = 10;
constexpr const char16_t* kReglages[] = {u"Libelle", u"Couleur", u"Police", u"Visible"};

int ComparerNoms(const String& a, const String& b) { return a == b ? 0 : platform::ComparerSansCasse(a, b); }

// The nodes keyed as the table's indexes 3 (children by name, rank, index) and 2 (address).
struct TCleEnfant {
  Cardinal Pere;
  String Nom;
  Cardinal Rang;
  Cardinal Indice;
  bool operator<(const TCleEnfant& o) const {
    if (Pere != o.Pere) return static_cast<core::Integer>(Pere) < static_cast<core::Integer>(o.Pere);
    if (const int c = ComparerNoms(Nom, o.Nom)) return c < 0;
    if (Rang != o.Rang) return Rang < o.Rang;
    return Indice < o.Indice;
  }
};
struct TCleAdresse {
  Cardinal Pere;
  String Nom;
  Cardinal Indice;
  bool operator<(const TCleAdresse& o) const {
    if (Pere != o.Pere) return static_cast<core::Integer>(Pere) < static_cast<core::Integer>(o.Pere);
    if (const int c = ComparerNoms(Nom, o.Nom)) return c < 0;
    return Indice < o.Indice;
  }
};

struct TArbreMap {
  std::map<Cardinal, TypePublicationSurInternet> ParIdent;
  std::map<TCleEnfant, const TypePublicationSurInternet*> Enfants;
  std::map<TCleAdresse, const TypePublicationSurInternet*> Adresses;

  void Ajouter(const TypePublicationSurInternet& r) {
    const TypePublicationSurInternet* n = &ParIdent.emplace(r.Ident, r).first->second;
    Enfants.emplace(TCleEnfant{r.IdentPere, r.Nom, r.Rang, r.Indice}, n);
    Adresses.emplace(TCleAdresse{r.IdentPere, r.Nom, r.Indice}, n);
  }
  const TypePublicationSurInternet* Noeud(Cardinal APere, const String& ANom, Cardinal AIndice) const {
    if (ANom.empty() && AIndice == 0) {
      const auto it = ParIdent.find(APere);
      return it == ParIdent.end() ? nullptr : &it->second;
    }
    const auto it = Adresses.find(TCleAdresse{APere, ANom, AIndice});
    return it == Adresses.end() ? nullptr : it->second;
  }
  Cardinal Categorie(Cardinal APere, const String& ANom, Cardinal AIndice) const {
    const TypePublicationSurInternet* n = Noeud(APere, ANom, AIndice);
    return n && n->TypeVariable == TypeHttpVariable::TypeHttpCategorie ? n->Ident : 0;
  }
  // The table's walk: depth first, a leaf ends its branch, the start never below itself.
  Cardinal Onglet(TypeGenreEspace AEspace, TypeGenreOngletInternet AOnglet) const {
    const Cardinal depart = Categorie(Categorie(0, u"Espace", static_cast<Cardinal>(AEspace)), u"Onglet", 0);
    const Cardinal genre = static_cast<Cardinal>(AOnglet);
    using It = decltype(Enfants)::const_iterator;
    struct TNiveau {
      It Position;
      Cardinal Pere;
      Cardinal Indice;
    };
    std::vector<TNiveau> pile{{Enfants.lower_bound(TCleEnfant{depart, String(), 0, 0}), depart, 0}};
    while (!pile.empty()) {
      TNiveau& niveau = pile.back();
      if (niveau.Position == Enfants.end() || niveau.Position->first.Pere != niveau.Pere) {
        pile.pop_back();
        continue;
      }
      const TypePublicationSurInternet* n = (niveau.Position++)->second;
      if (n->TypeVariable != TypeHttpVariable::TypeHttpCategorie || n->Ident == depart) continue;
      if (n->Nom == u"Onglet" && n->Indice == genre) return n->Ident;
      pile.push_back({Enfants.lower_bound(TCleEnfant{n->Ident, String(), 0, 0}), n->Ident, 0});
    }
    return 0;
  }
  bool OngletPublie(TypeGenreEspace AEspace, TypeGenreOngletInternet AOnglet) const {
    const Cardinal onglet = Onglet(AEspace, AOnglet);
    const TypePublicationSurInternet* n = onglet ? Noeud(onglet, String(), 0) : nullptr;
    return n && n->Publie;
  }
  String GetString(Cardinal APere, const String& ANom, Cardinal AIndice) const {
    const TypePublicationSurInternet* n = Noeud(APere, ANom.substr(0, 30), AIndice);
    return n && n->TypeVariable == TypeHttpVariable::TypeHttpString ? n->Valeur : String();
  }
};

struct TJeu {
  TXiPublicationSurInternet Table;
  TArbreMap Map;
  std::vector<std::pair<TypeGenreEspace, TypeGenreOngletInternet>> Onglets;  // every tab asked for
  std::vector<Cardinal> IdentsOnglets;

  Cardinal Noeud(Cardinal APere, const String& ANom, Cardinal AIndice, TypeHttpVariable AType, const String& AValeur,
                 Cardinal ARang, bool APublie) {
    TypePublicationSurInternet r;
    r.Ident = Table.GetIdentValide();
    r.IdentPere = APere;
    r.Nom = ANom;
    r.Indice = AIndice;
    r.TypeVariable = AType;
    r.Valeur = r.ValeurParDefaut = AValeur;
    r.Rang = r.RangParDefaut = ARang;
    r.Publie = r.PublieParDefaut = APublie;
    Table.CreerCS(r);
    Map.Ajouter(r);
    return r.Ident;
  }
  TJeu() {
    Table.InitialiserReferencement();
    const auto categorie = TypeHttpVariable::TypeHttpCategorie;
    for (TypeGenreEspace e : kEspaces) {
      const Cardinal espace = Noeud(0, u"Espace", static_cast<Cardinal>(e), categorie, {}, 0, true);
      const Cardinal onglets = Noeud(espace, u"Onglet", 0, categorie, {}, 0, true);
      std::vector<Cardinal> generaux;
      for (Cardinal t = 0; t < kOnglets; ++t) {
        const Cardinal genre = 1 + t;
        const Cardinal pere = t < kGeneraux ? onglets : generaux[t % kGeneraux];
        // Ranks against creation order, so the walk's order is the index's.
        const Cardinal onglet = Noeud(pere, u"Onglet", genre, categorie, {}, kOnglets - t, t % 3 != 0);
        if (t < kGeneraux) generaux.push_back(onglet);
        const Cardinal reglages = t < 2 ? 3 : 4;  // 300 nodes a space
        for (Cardinal k = 0; k < reglages; ++k)
          Noeud(onglet, kReglages[k], 0, k == 0 ? TypeHttpVariable::TypeHttpString : TypeHttpVariable::TypeHttpColor,
                k == 0 ? u"Onglet " + platform::U16(std::to_string(genre)) : u"#112233", k, true);
        Onglets.emplace_back(e, static_cast<TypeGenreOngletInternet>(genre));
        IdentsOnglets.push_back(onglet);
      }
    }
  }
};

TJeu& Jeu() {
  static TJeu jeu;
  return jeu;
}

void BM_GetOngletPublie_Table(benchmark::State& state) {
  TJeu& j = Jeu();
  for (auto _ : state)
    for (const auto& [e, o] : j.Onglets) benchmark::DoNotOptimize(j.Table.GetOngletPublie(e, o));
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(j.Onglets.size()));
  state.counters["noeuds"] = static_cast<double>(j.Table.NombreArticles());
}
BENCHMARK(BM_GetOngletPublie_Table);

void BM_GetOngletPublie_Map(benchmark::State& state) {
  TJeu& j = Jeu();
  for (auto _ : state)
    for (const auto& [e, o] : j.Onglets) benchmark::DoNotOptimize(j.Map.OngletPublie(e, o));
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(j.Onglets.size()));
}
BENCHMARK(BM_GetOngletPublie_Map);

void BM_GetString_Table(benchmark::State& state) {
  TJeu& j = Jeu();
  for (auto _ : state)
    for (Cardinal onglet : j.IdentsOnglets) benchmark::DoNotOptimize(j.Table.GetString(onglet, u"Libelle", 0));
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(j.IdentsOnglets.size()));
}
BENCHMARK(BM_GetString_Table);

void BM_GetString_Map(benchmark::State& state) {
  TJeu& j = Jeu();
  const String nom = u"Libelle";
  for (auto _ : state)
    for (Cardinal onglet : j.IdentsOnglets) benchmark::DoNotOptimize(j.Map.GetString(onglet, nom, 0));
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(j.IdentsOnglets.size()));
}
BENCHMARK(BM_GetString_Map);

}  // namespace

BENCHMARK_MAIN();
