#pragma once
// Name lookups that take the accent flag (AAuxAccentsPre). Without the flag,
// the exact lookup of the name index: case ignored, accents significant,
// nothing trimmed. With it, the asked names are folded to ASCII one letter for
// one, the search starts at the first row of the index not below the folded
// key, and a row is accepted only when its names and the asked ones, trimmed,
// are equal ignoring case and accents, its other key fields equal to the
// key's. The single-row form examines that first row only; the multi-row form
// walks on while rows are accepted.
//
//   Cardinal TrouverNumeroDeNomEtPrenom(const String& ANom, const String& APrenom, bool AAuxAccentsPre) {
//     return NumeroArticleDeNoms(*FIndexParNomEtPrenom, TypeEleve{}, 2, AAuxAccentsPre,
//                                {NomCherche(&TypeEleve::Nom, ANom), NomCherche(&TypeEleve::Prenom, APrenom)});
//   }
//
// The key record gives the other key fields; ANiveau is the number of
// leading key fields compared (0: all). Never raises.
#include <cstddef>
#include <initializer_list>

#include "objectdb/ConventionTable.h"

namespace model::shared {

using core::Cardinal;
using core::String;
using core::StringView;
using objectdb::TCardinalDynArray;

// The fold: canonical decomposition, marks dropped, "?" for what is left outside ASCII.
String ReduireEnAscii(StringView ANom);
// Trimmed texts equal ignoring case and accents.
bool NomsEgauxSansAccents(StringView ANomLigne, StringView ANomCherche);

// One name field of the row (a String or a short string) and the name asked.
struct TNomCherche {
  std::ptrdiff_t FDecalage;
  void (*FEcrire)(void* AChamp, StringView ANom);
  String (*FLire)(const void* AChamp);
  StringView FNom;
};

namespace detail {
inline String Texte(const String& s) { return s; }
template <class C>
String Texte(const C& c) {
  return c.TexteSansControle();  // a damaged length must not make a lookup raise
}
Cardinal NumeroArticleDeNoms(objectdb::TIndexComparaison_& AIndex, void* ACle, void* ALigne, int ANiveau,
                             bool AAuxAccentsPre, std::initializer_list<TNomCherche> ANoms, bool AToutes,
                             TCardinalDynArray* ANumeros);
}  // namespace detail

template <class T, class F>
TNomCherche NomCherche(F T::*AChamp, StringView ANom) {
  return TNomCherche{objectdb::DecalageChamp(AChamp), [](void* c, StringView s) { *static_cast<F*>(c) = F(s); },
                     [](const void* c) { return detail::Texte(*static_cast<const F*>(c)); }, ANom};
}

template <class T>
Cardinal NumeroArticleDeNoms(objectdb::TIndexComparaison<T>& AIndex, T ACle, int ANiveau, bool AAuxAccentsPre,
                             std::initializer_list<TNomCherche> ANoms) {
  T ligne{};
  return detail::NumeroArticleDeNoms(AIndex, &ACle, &ligne, ANiveau, AAuxAccentsPre, ANoms, false, nullptr);
}

template <class T>
TCardinalDynArray NumerosArticlesDeNoms(objectdb::TIndexComparaison<T>& AIndex, T ACle, int ANiveau,
                                        bool AAuxAccentsPre, std::initializer_list<TNomCherche> ANoms) {
  T ligne{};
  TCardinalDynArray r;
  detail::NumeroArticleDeNoms(AIndex, &ACle, &ligne, ANiveau, AAuxAccentsPre, ANoms, true, &r);
  return r;
}

}  // namespace model::shared
