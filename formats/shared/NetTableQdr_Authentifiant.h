#pragma once
// AUTHENTIFIANT: the login records, one stored layout identical to the row.
// The encoded login (68 bytes) and password (28 bytes) are carried byte for
// byte; nothing here decodes, compares, logs or reports them.
#include "formats/shared/NetTableQdr_Commun.h"
#include "formats/shared/NetXiQdrDisposition.h"
#include "model/shared/TableQdr_Authentifiant.h"

namespace formats::shared {

QUORVEL_TABLES_DU_MODELE(Authentifiant)

namespace authentifiant {
QUORVEL_CHAMPS_NET(Ident, GenreAuthentifiant, GenreConnexion, Login, MotDePasse, MasquerMDP, GenreModifMDP,
                   DateModifMDP)
}  // namespace authentifiant

// Packed; the flag read as a byte, since a damaged base may hold any value
// there.
struct TypeNetAuthentifiant
    : TDispositionNet<
          112, authentifiant::Ident<Cardinal>, authentifiant::GenreAuthentifiant<model::shared::TypeGenreAuthentifiant>,
          authentifiant::GenreConnexion<model::shared::TypeGenreConnexion>, authentifiant::Login<core::TypeLoginCrypte>,
          authentifiant::MotDePasse<core::TypeMotDePasseCrypte>, authentifiant::MasquerMDP<TBooleenStocke>,
          authentifiant::GenreModifMDP<model::shared::TypeModificationMotDePasse>,
          authentifiant::DateModifMDP<core::TDateTime>> {};
QUORVEL_NET_QDR_DISPOSITION_COURANTE(TNetAuthentifiant, TypeAuthentifiant, TypeNetAuthentifiant)

inline QUORVEL_INSTANCIER(Authentifiant, u"AUTHENTIFIANT")

}  // namespace formats::shared
