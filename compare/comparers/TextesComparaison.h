#pragma once
// What every table comparer writes the same way: numbers, Booleans, the
// Ident of a referenced row, the password equality and the common heads of
// the messages.
#include "core/Resultat.h"
#include "core/Type_MotDePasseCrypte.h"
#include "objectdb/XiClientServeur.h"
#include "platform/Collation.h"

namespace compare {

using core::Cardinal;
using core::String;

inline String Decimal(core::Int64 AValeur) { return core::FormaterMessage(u"%d", {AValeur}); }
inline String Booleen(bool AValeur) { return AValeur ? u"-1" : u"0"; }

// The Ident of a referenced row of the table, 0 for none.
inline Cardinal IdentDe(const objectdb::TXiClientServeur_* ATable, Cardinal ANumero) {
  return ATable && ANumero != 0 ? ATable->NumeroEnIdent(ANumero) : 0;
}

// Identical stored values, or clear texts equal ignoring case.
inline bool MotsDePasseEgaux(const core::TypeMotDePasseCrypte& A, const core::TypeMotDePasseCrypte& B) {
  if (A.FValeurCryptee == B.FValeurCryptee) return true;
  return platform::ComparerSansCasse(core::MotDePasseCrypteVersChaine(A), core::MotDePasseCrypteVersChaine(B)) == 0;
}

inline constexpr char16_t kTitreDifference[] = u"Différence repérée sur l'article d'Ident = ";
inline constexpr char16_t kAvecArticleDIdent[] = u" avec l'article d'ident = ";
// The common not-found form: this, the Ident, one blank and the description in parentheses.
inline constexpr char16_t kNonTrouveCommun[] = u"Un article de la base 1 n'a pas été trouvé dans la base 2 : Ident =  ";
// The multi-line form: this, the Ident, then the member's lines, each ending in "\r\n".
inline constexpr char16_t kEnteteNonTrouve[] =
    u"Un article de la base 1 n'a pas été trouvé dans la base 2 :\r\n   Article.Ident = ";

}  // namespace compare
