#pragma once
// PERSONNEL: staff members, one layout, names as strings (field by field);
// the one-byte origin is stored in 4 bytes (read from the low byte, written
// zero-extended). A base read from a file whose table held no row gets the
// five example members.
#include "formats/shared/NetTableQdr_Commun.h"
#include "model/shared/TableQdr_Personnel.h"

namespace formats::shared {

using model::shared::TypePersonnel;
using model::shared::TXiPersonnel;

struct TypeNetPersonnel {
  static constexpr Integer kTailleDeclaree = 44;
  Cardinal Ident = 0;
  Cardinal OrigineCreation = 0;
  Cardinal IdentCivilite = 0;
  String Nom;
  String Prenom;
  Cardinal IdentFonction = 0;
  Cardinal IdentAuthentifiant = 0;
  Cardinal IdentAuthentifiantCAS = 0;
  Cardinal IdentCoordonnees = 0;
  Cardinal IdentAutorisation = 0;
  bool AutoriseSanction = false;
  bool PresidentConseil = false;
  bool DestinataireInfosGenerales = false;
  bool DestinataireInfosParent = false;
};
QUORVEL_DECRIRE_RECORD(TypeNetPersonnel, Ident, OrigineCreation, IdentCivilite, Nom, Prenom, IdentFonction,
                       IdentAuthentifiant, IdentAuthentifiantCAS, IdentCoordonnees, IdentAutorisation,
                       AutoriseSanction, PresidentConseil, DestinataireInfosGenerales, DestinataireInfosParent)
QUORVEL_TAILLE_DECRITE(TypeNetPersonnel, 44);

QUORVEL_NET_QDR_COURANT(TNetPersonnel, TypePersonnel, TypeNetPersonnel)

// The five example members of a new base: origin, name key, function key
// (nullptr: none).
struct TExemplePersonnel {
  model::shared::TypeOrigineCreationPersonnel Origine;
  const char16_t* CleNom;
  const char16_t* CleFonction;
};
const std::vector<TExemplePersonnel>& ExemplesPersonnel();

class TGestionnaireArticlesInitiauxPersonnel : public TGestionnaireArticlesInitiauxMarvix {
 public:
  using TGestionnaireArticlesInitiauxMarvix::TGestionnaireArticlesInitiauxMarvix;
  // Only when the table held no row before the initial-article step.
  void GererArticlesExemples(Integer ANombreArticlesInitiaux) override;
};

objectdb::TNetXi* InstancierPersonnel(TNetBaseQdr& ANetBase);

}  // namespace formats::shared
