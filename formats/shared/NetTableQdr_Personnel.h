#pragma once
// PERSONNEL: staff members, one layout, names as strings (field by field),
// a field list (NetXiQdrDisposition.h); the one-byte origin is stored in 4
// bytes (read from the low byte, written zero-extended). A base read from a file whose table held no row gets the
// five example members.
#include "formats/shared/NetTableQdr_Commun.h"
#include "formats/shared/NetXiQdrDisposition.h"
#include "model/shared/TableQdr_Personnel.h"

namespace formats::shared {

QUORVEL_TABLES_DU_MODELE(Personnel)

namespace personnel {
QUORVEL_CHAMPS_NET(Ident, OrigineCreation, IdentCivilite, Nom, Prenom, IdentFonction, IdentAuthentifiant,
                   IdentAuthentifiantCAS, IdentCoordonnees, IdentAutorisation, AutoriseSanction, PresidentConseil,
                   DestinataireInfosGenerales, DestinataireInfosParent)
// The row's members that are named otherwise.
QUORVEL_CHAMPS_NET(NumeroCivilite, NumeroFonction, NumeroAuthentifiant, NumeroAuthentifiantCAS, NumeroCoordonnees,
                   NumeroAutorisation)
using IdentCiviliteStocke = IdentCivilite<Cardinal, TReference<NumeroCivilite<>, model::shared::TXiCivilite, false>>;
// The three references the staff members and the inspectors end alike with:
// the main login (required), the CAS one and the contact.
using TAuthentifiantsEtCoordonnees = disposition::TAplatis<
    IdentAuthentifiant<Cardinal, TReference<NumeroAuthentifiant<>, model::shared::TXiAuthentifiant, true>>,
    IdentAuthentifiantCAS<Cardinal, TReference<NumeroAuthentifiantCAS<>, model::shared::TXiAuthentifiant, false>>,
    IdentCoordonnees<Cardinal, TReference<NumeroCoordonnees<>, model::shared::TXiCoordonnees, false>>>;
}  // namespace personnel

// Field by field, 44 bytes declared.
struct TypeNetPersonnel
    : TDispositionNetParChamps<
          44, personnel::Ident<Cardinal>, personnel::OrigineCreation<Cardinal, TOrigineOctetBas>,
          personnel::IdentCiviliteStocke, personnel::Nom<String>, personnel::Prenom<String>,
          personnel::IdentFonction<Cardinal,
                                   TReference<personnel::NumeroFonction<>, model::shared::TXiFonctionPersonnel, false>>,
          personnel::TAuthentifiantsEtCoordonnees,
          personnel::IdentAutorisation<
              Cardinal, TReference<personnel::NumeroAutorisation<>, model::shared::TXiAutorisationPersonnel, false>>,
          TGroupe<TBooleenStocke, personnel::AutoriseSanction, personnel::PresidentConseil,
                  personnel::DestinataireInfosGenerales, personnel::DestinataireInfosParent>> {};
QUORVEL_NET_QDR_DISPOSITION_COURANTE(TNetPersonnel, TypePersonnel, TypeNetPersonnel)

// The five example members of a new base: origin, name key, function key
// (nullptr: none).
struct TExemplePersonnel {
  model::shared::TypeOrigineCreationPersonnel Origine;
  const char16_t* CleNom;
  const char16_t* CleFonction;
};
const std::vector<TExemplePersonnel>& ExemplesPersonnel();

// The examples only when the table held no row before the initial-article
// step.
QUORVEL_GESTIONNAIRE_ARTICLES_INITIAUX(TGestionnaireArticlesInitiauxPersonnel, TGestionnaireArticlesInitiauxMarvix,
                                       Exemples)

objectdb::TNetXi* InstancierPersonnel(TNetBaseQdr& ANetBase);

}  // namespace formats::shared
