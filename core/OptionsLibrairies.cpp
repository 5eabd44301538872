#include "core/OptionsLibrairies.h"

#include <cerrno>
#include <cstdlib>
#include <string>

#include "platform/Texte.h"

namespace core {

TypeOptionsLibrairies& OptionsLibrairies() {
  static TypeOptionsLibrairies options;
  return options;
}

void ReinitialiserOptionsLibrairies() { OptionsLibrairies() = TypeOptionsLibrairies(); }

namespace {

#define QUORVEL_CHAMP(chemin) [](TypeOptionsLibrairies& o) -> void* { return &o.chemin; }

const char16_t* const kNomsAssert[] = {u"cAssertStd", u"cAssertAsmInt3", u"cAssertDialogue"};

bool LireEntier(StringView t, long long& v) {
  const std::string s = platform::Utf16VersUtf8(t);
  if (s.empty()) return false;
  char* fin = nullptr;
  errno = 0;
  v = std::strtoll(s.c_str(), &fin, 10);
  return errno == 0 && fin && *fin == '\0';
}

}  // namespace

const std::vector<DeclOption>& DeclarationsOptions() {
  using G = TypeGenreOption;
  static const std::vector<DeclOption> declarations = {
      {u"debug", u"active le mode de debug (accès aux menus + infos détaillées)", G::Booleen, QUORVEL_CHAMP(debug)},
      {u"trace.actif", u"activation des traces", G::Booleen, QUORVEL_CHAMP(trace.actif)},
      {u"xi.debugxi", u"debug des xi", G::Booleen, QUORVEL_CHAMP(xi.debugxi)},
      {u"xi.decalagenumeros", u"décalage numéros articles des xi (désactivez pour cacher les bugs)", G::Booleen,
       QUORVEL_CHAMP(xi.decalagenumeros)},
      {u"xi.verifximodifie", u"vérification de non validation", G::Booleen, QUORVEL_CHAMP(xi.verifximodifie)},
      {u"xi.verifindexes", u"vérification des indexes", G::Booleen, QUORVEL_CHAMP(xi.verifindexes)},
      {u"xi.IgnoreCheckCurrent", u"ignore interdiction usage article \"courant\"", G::Booleen,
       QUORVEL_CHAMP(xi.IgnoreCheckCurrent)},
      {u"assertions.asm_int_3", u"point d'arrêt automatique sur assertion fausse", G::OptionAssert,
       QUORVEL_CHAMP(assertions.asm_int_3)},
      {u"netbase.affichageTrace", u"Affichage du compte rendu de la lecture et écriture", G::Booleen,
       QUORVEL_CHAMP(netbase.affichageTrace)},
      {u"resultatbase.tracer", u"Trace dans le journal du débogueur chaque déclenchement d'un TResultatBase",
       G::Booleen, QUORVEL_CHAMP(resultatbase.tracer)},
      {u"resultatbase.tracerpileappel",
       u"Trace dans le journal du débogueur la pile d'appels après chaque déclenchement d'un TResultatBase",
       G::Booleen, QUORVEL_CHAMP(resultatbase.tracerpileappel)},
      {u"resultatbase.profondeurpileappels", u"Profondeur pile d'appels (-1 pour tracer la pile complète)",
       G::Entier, QUORVEL_CHAMP(resultatbase.profondeurpileappels)},
      {u"serveurhttp.desactiverfiltrefichiers", u"Désactiver le filtrage des fichiers Http", G::Booleen,
       QUORVEL_CHAMP(serveurhttp.desactiverfiltrefichiers)},
      {u"reseau.TaillePaquetsFlux", u"Taille des \"paquets\" lors de l'envoi de flux (en Ko)", G::Cardinal,
       QUORVEL_CHAMP(reseau.TaillePaquetsFlux)},
      {u"reseau.TraceChargementBase", u"Trace des temps de transfert de flux", G::Cardinal,
       QUORVEL_CHAMP(reseau.TraceChargementBase)},
  };
  return declarations;
}

#undef QUORVEL_CHAMP

const DeclOption* ChercherOption(StringView ANom) {
  for (const auto& d : DeclarationsOptions())
    if (d.FNom == ANom) return &d;
  return nullptr;
}

String DeclOption::Lire(TypeOptionsLibrairies& AOptions) const {
  void* champ = FChamp(AOptions);
  switch (FGenre) {
    case TypeGenreOption::Booleen:
      return *static_cast<bool*>(champ) ? u"True" : u"False";
    case TypeGenreOption::Entier:
      return platform::Utf8VersUtf16(std::to_string(*static_cast<Integer*>(champ)));
    case TypeGenreOption::Cardinal:
      return platform::Utf8VersUtf16(std::to_string(*static_cast<Cardinal*>(champ)));
    case TypeGenreOption::OptionAssert:
      return kNomsAssert[static_cast<int>(*static_cast<TypeOptionAssert*>(champ))];
  }
  return String();
}

bool DeclOption::Ecrire(TypeOptionsLibrairies& AOptions, StringView AValeur) const {
  void* champ = FChamp(AOptions);
  long long n = 0;
  switch (FGenre) {
    case TypeGenreOption::Booleen:
      if (AValeur == u"True" || AValeur == u"False") {
        *static_cast<bool*>(champ) = AValeur == u"True";
        return true;
      }
      return false;
    case TypeGenreOption::Entier:
      if (!LireEntier(AValeur, n) || n < INT32_MIN || n > INT32_MAX) return false;
      *static_cast<Integer*>(champ) = static_cast<Integer>(n);
      return true;
    case TypeGenreOption::Cardinal:
      if (!LireEntier(AValeur, n) || n < 0 || n > static_cast<long long>(UINT32_MAX)) return false;
      *static_cast<Cardinal*>(champ) = static_cast<Cardinal>(n);
      return true;
    case TypeGenreOption::OptionAssert:
      for (int i = 0; i < 3; ++i)
        if (AValeur == kNomsAssert[i]) {
          *static_cast<TypeOptionAssert*>(champ) = static_cast<TypeOptionAssert>(i);
          return true;
        }
      return false;
  }
  return false;
}

}  // namespace core
