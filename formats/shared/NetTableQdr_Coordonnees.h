#pragma once
// COORDONNEES: contact rows. Texts are strings, so the record travels field
// by field; the three place references are optional idents.
#include "formats/shared/NetTableQdr_Commun.h"
#include "formats/shared/NetXiQdrDisposition.h"
#include "model/shared/TableQdr_Coordonnees.h"
#include "model/shared/TableQdr_Departement.h"
#include "model/shared/TableQdr_Pays.h"
#include "model/shared/TableQdr_Ville.h"

namespace formats::shared {

QUORVEL_TABLES_DU_MODELE(Coordonnees)

namespace coordonnees {
QUORVEL_CHAMPS_NET(Ident, Adresse1, Adresse2, Adresse3, Adresse4, CodePostal, IdentVille, IdentDepartement, IdentPays,
                   AdressePrivee, TelephoneFixe, TelephonePortable, SMSAutorise, AutreTelephone, EMail, EMailAutorise,
                   CourrierPapierAutorise, SiteInternet, Indicatif, Numero, NumeroVille, NumeroDepartement, NumeroPays)
template <class Nom, class Table>
using TLieu = TReference<Nom, Table, false>;
}  // namespace coordonnees

struct TypeNetTelephonePortable
    : TDispositionNetParChamps<8, coordonnees::Indicatif<String>, coordonnees::Numero<String>> {
  static constexpr Integer kLargeurDeclaree = 8;
};

struct TypeNetCoordonnees
    : TDispositionNetParChamps<
          64, coordonnees::Ident<Cardinal>, coordonnees::Adresse1<String>, coordonnees::Adresse2<String>,
          coordonnees::Adresse3<String>, coordonnees::Adresse4<String>, coordonnees::CodePostal<String>,
          coordonnees::IdentVille<Cardinal, coordonnees::TLieu<coordonnees::NumeroVille<>, model::shared::TXiVille>>,
          coordonnees::IdentDepartement<
              Cardinal, coordonnees::TLieu<coordonnees::NumeroDepartement<>, model::shared::TXiDepartement>>,
          coordonnees::IdentPays<Cardinal, coordonnees::TLieu<coordonnees::NumeroPays<>, model::shared::TXiPays>>,
          coordonnees::AdressePrivee<TBooleenStocke>, coordonnees::TelephoneFixe<String>,
          coordonnees::TelephonePortable<TypeNetTelephonePortable>, coordonnees::SMSAutorise<TBooleenStocke>,
          coordonnees::AutreTelephone<String>, coordonnees::EMail<String>, coordonnees::EMailAutorise<TBooleenStocke>,
          coordonnees::CourrierPapierAutorise<TBooleenStocke>, coordonnees::SiteInternet<String>> {};

QUORVEL_NET_QDR_DISPOSITION_COURANTE(TNetCoordonnees, TypeCoordonnees, TypeNetCoordonnees)

QUORVEL_INSTANCIATEURS(Coordonnees)

}  // namespace formats::shared
