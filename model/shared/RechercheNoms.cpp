#include "model/shared/RechercheNoms.h"

#include "core/Chaines.h"
#include "platform/Normalisation.h"

namespace model::shared {

String ReduireEnAscii(StringView ANom) { return platform::VersAsciiUnPourUn(ANom); }

bool NomsEgauxSansAccents(StringView ANomLigne, StringView ANomCherche) {
  String a(ANomLigne), b(ANomCherche);
  core::TMethodesChaine::CompterEtEnleverLesBlancsAuDebutEtALaFin(a);
  core::TMethodesChaine::CompterEtEnleverLesBlancsAuDebutEtALaFin(b);
  return core::ComparerSansCasseNiAccents(a, b) == 0;
}

namespace detail {
namespace {

uint8_t* Champ(void* ARecord, const TNomCherche& ANom) { return static_cast<uint8_t*>(ARecord) + ANom.FDecalage; }

// The row's names match the asked ones, and once its names are replaced by
// the key's, the row equals the key on the searched fields.
bool Accepter(objectdb::TIndexComparaison_& AIndex, void* ACle, void* ALigne, int ANiveau,
              std::initializer_list<TNomCherche> ANoms) {
  for (const TNomCherche& n : ANoms)
    if (!NomsEgauxSansAccents(n.FLire(Champ(ALigne, n)), n.FNom)) return false;
  for (const TNomCherche& n : ANoms) n.FEcrire(Champ(ALigne, n), n.FLire(Champ(ACle, n)));
  return AIndex.ComparaisonRecherche_(ALigne, ACle, ANiveau) == 0;
}

}  // namespace

Cardinal NumeroArticleDeNoms(objectdb::TIndexComparaison_& AIndex, void* ACle, void* ALigne, int ANiveau,
                             bool AAuxAccentsPre, std::initializer_list<TNomCherche> ANoms, bool AToutes,
                             TCardinalDynArray* ANumeros) {
  if (!AAuxAccentsPre) {
    for (const TNomCherche& n : ANoms) n.FEcrire(Champ(ACle, n), n.FNom);
    if (!AToutes) return AIndex.TrouverNumero_(ACle, ANiveau);
    *ANumeros = AIndex.TrouverNumeros_(ACle, ANiveau);
    return ANumeros->empty() ? 0 : ANumeros->front();
  }
  for (const TNomCherche& n : ANoms) n.FEcrire(Champ(ACle, n), ReduireEnAscii(n.FNom));
  objectdb::TypeXiSearch_ recherche;
  recherche.InitSearch(&AIndex, ACle, ANiveau);
  Cardinal premier = 0;
  while (recherche.NextArticle(ALigne) && Accepter(AIndex, ACle, ALigne, ANiveau, ANoms)) {
    if (!premier) premier = recherche.FNumero;
    if (!AToutes) break;
    ANumeros->push_back(recherche.FNumero);
  }
  return premier;
}

}  // namespace detail
}  // namespace model::shared
