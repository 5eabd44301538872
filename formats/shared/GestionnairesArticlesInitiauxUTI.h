#pragma once
// The initial-row managers of the users base: for each of its four tables,
// the built-in rows found (their numbers recorded in the tables) or created
// through the users base's remote services, and, in a new base, the
// product's examples. Every lookup takes the first match; every creation
// goes through the service whose first operation creates a row and gives
// its number.
//
// A creation that fails (no service, an exception, an error result) leaves
// 0 and stops nothing, as the persisted table expects; it is journalled
// with the row it could not create (never a password: these rows have
// none). Search-only runs create nothing and leave missing numbers at 0.
#include <array>

#include "formats/shared/NetTableQdr_Commun.h"
#include "model/shared/BaseXiUtilisateurs.h"

namespace formats::shared {

using model::shared::TBaseXiUtilisateurs;
using model::shared::TypeDroits;

class TGestionnaireArticlesInitiauxUTI : public TGestionnaireArticlesInitiauxMarvix {
 public:
  // ABaseXi must be a TBaseXiUtilisateurs (std::bad_cast otherwise).
  explicit TGestionnaireArticlesInitiauxUTI(TBaseXi* ABaseXi);
  TBaseXiUtilisateurs* BaseXiUTI() const { return FBaseXiUTI; }
  // The translated text, the key itself while the dictionary has none.
  String Texte(const String& ACle) const override;

 protected:
  TBaseXiUtilisateurs* FBaseXiUTI;
};

// The product's managers of the four tables, in the order profiles, users,
// groups, assignments:
// - the profile "MonoProfil" on port "49500": FNumeroMonoProfil;
// - the supervisor ("SPR") and the guest ("INV"), found by genre; the five
//   example users of a new base;
// - the administration group with rights 1 to 255, found by authorisation,
//   then by name; then the product's six staff groups;
// - the supervisor and the guest in the administration group of the
//   profile; each example user in its group, in a new base.
std::array<TRef<objectdb::IGestionnaireArticlesInitiaux>, 4> GestionnairesUtilisateursVLQ(TBaseXiUtilisateurs* ABaseXi);

// The rights of the product's staff groups, in creation order.
struct TGroupeProduit {
  const char16_t* Nom;
  TypeDroits Droits;
};
const std::vector<TGroupeProduit>& GroupesProduit();

}  // namespace formats::shared
