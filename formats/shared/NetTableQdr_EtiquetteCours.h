#pragma once
// Stored lesson labels. The current layout travels field by field; the
// older layouts (this product's bases before 12.0.0.0, the timetabling
// product's before 16.0.0.0) hold only a code and a label, read only; they
// are field lists, each older one its differences from the next.
//
// An old label becomes a built-in one when it is the text of one of the
// nine dictionary keys of the old built-in labels, else when its reason,
// upper-cased, is a built-in label's; the old built-in absence label stays
// a user's label and is deleted once the old base is converted.
#include <optional>
#include <vector>

#include "formats/shared/NetTableQdr_Commun.h"
#include "formats/shared/NetTableQdr_OriginesAnciennes.h"
#include "formats/shared/NetXiQdrDisposition.h"
#include "model/shared/TableQdr_EtiquetteCours.h"

namespace formats::shared {

QUORVEL_TYPES_PARTAGES(TypeEtiquetteCours, TypeOrigineCreationEtiquetteCours)

namespace etiquette_cours {
QUORVEL_CHAMPS_NET(Ident, OrigineCreation, Raison, Code, Libelles, Libelle)
// The wordings by kind as the stored record declares them: five strings.
struct TLibellesStockes : model::shared::TypeLibellesEtiquettesParGenre {
  static constexpr Integer kLargeurDeclaree = 20;
  using model::shared::TypeLibellesEtiquettesParGenre::operator=;
};
inline const core::TDescriptionType& QuorvelDescriptionDe(TLibellesStockes*) {
  return core::DescriptionDe<model::shared::TypeLibellesEtiquettesParGenre>();
}
}  // namespace etiquette_cours

// The origin in the low byte of a Cardinal.
struct TypeNetEtiquetteCours : TDispositionNetParChamps<36, etiquette_cours::Ident<Cardinal>,
                                                        etiquette_cours::OrigineCreation<Cardinal, TOrigineOctetBas>,
                                                        etiquette_cours::Raison<String>, etiquette_cours::Code<String>,
                                                        etiquette_cours::Libelles<etiquette_cours::TLibellesStockes>> {
};

// The texts of one built-in label (its Groupe and PartieDivision wordings are empty).
struct TEtiquetteStd {
  TypeOrigineCreationEtiquetteCours Origine;
  const char16_t* Raison;
  const char16_t* LibelleProfesseur;
  const char16_t* LibelleClasse;
  const char16_t* LibelleSalle;
  const char16_t* Code;
};
// The sixteen, by ascending origin.
const std::vector<TEtiquetteStd>& EtiquettesStd();

// What the reading of old labels shares with the conversion of the old
// base, one per process: the old built-in labels to delete (emptied at each
// registration of the table) and the translation of the old labels' keys.
class TContexteEtiquettesCours : public TTraductionsAnciennes {
 public:
  static TContexteEtiquettesCours& Courant();
  core::EnsembleCardinal& ASupprimer() { return FASupprimer; }
  // Empties the set and gives the dictionary back.
  void Reinitialiser();

 private:
  core::EnsembleCardinal FASupprimer;
};

// The origin the old label ALibelle stands for by the nine keys: nullopt
// when it is none of their texts, OCEC_Utilisateur for the absence key.
std::optional<TypeOrigineCreationEtiquetteCours> OrigineDeCleAncienne(const String& ALibelle);
// The row an old label and code become.
TypeEtiquetteCours EtiquetteDepuisAncienne(Cardinal AIdent, const String& ALibelle, const String& ACode);

class TNetEtiquetteCours : public TNetXiQdrDisposition<TypeEtiquetteCours, TypeNetEtiquetteCours, true> {
  QUORVEL_CLASSE(TNetEtiquetteCours, TNetXiQdr)

 public:
  using TNetXiQdrDisposition::TNetXiQdrDisposition;
  // Deletes, through the label service, every old built-in label set
  // aside while reading; a refusal goes on to the caller.
  static void SupprimerAnciennesEtiquettesPreExistantesAvantMarvix(TBaseXi* ABaseXiQdr);
};

namespace etiquette_cours {
// An old label, once its ident and code are read: the row they become.
void LibelleAncien(const TNetXiQdr&, const String& ALibelle, TypeEtiquetteCours& X, TRef<core::IErreur>&);
using TLibelleAncien = TEnDernier<TLuPar<&LibelleAncien>>;
}  // namespace etiquette_cours

// ---- older layouts, each one after the next; read, never written ----

struct TypeNetEtiquetteCoursAvantMarvix
    : TAvantBrut<TypeNetEtiquetteCours, 92, TRetireNonLu<etiquette_cours::OrigineCreation<>, etiquette_cours::Raison<>>,
                 TRetype<etiquette_cours::Code<core::TypeChaineCourte2, TCopie>>,
                 TRemplace<etiquette_cours::Libelles<>,
                           etiquette_cours::Libelle<core::TypeChaineCourte40, etiquette_cours::TLibelleAncien>>> {};
struct TypeNetEtiquetteCoursZKTAvant1500
    : TAvant<TypeNetEtiquetteCoursAvantMarvix, 48, TRetype<etiquette_cours::Code<TTexteAnsi<3>>>,
             TRetype<etiquette_cours::Libelle<TTexteAnsi<41>>>> {};
struct TypeNetEtiquetteCoursVLQAvant11_0_0 : TypeNetEtiquetteCoursZKTAvant1500 {};

QUORVEL_NET_QDR_CLASSES_ANCIENNES(EtiquetteCours, AvantMarvix, ZKTAvant1500, VLQAvant11_0_0)

// The sixteen built-in labels: by origin, else by reason, else created
// unless searching; one found with another origin takes its own (unless
// searching); each registered as a standard label of the table.
QUORVEL_GESTIONNAIRE_ARTICLES_INITIAUX(TGestionnaireArticlesInitiauxEtiquetteCours, TGestionnaireArticlesInitiauxMarvix,
                                       PreExistants)
// The same after setting aside the user labels whose reason is exactly an
// old built-in label's text.
QUORVEL_GESTIONNAIRE_ARTICLES_INITIAUX(TGestionnaireArticlesInitiauxEtiquetteCoursAvantMarvix,
                                       TGestionnaireArticlesInitiauxEtiquetteCours, PreExistants)

TypeClasseNetXi ClasseNetEtiquetteCours(TypeProduitQuorvel AProduit, const core::TypeVersion& AVersion);
objectdb::TNetXi* InstancierEtiquetteCours(TNetBaseQdr& ANetBase);

}  // namespace formats::shared
