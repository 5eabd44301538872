#pragma once
// TEXTE: the long texts that bases of this product before 12.0.0.0 kept in
// a table of their own, referred to by ident from other tables' old
// layouts. The table exists only while such a base is read: its
// instanciator adds the in-memory table to the base first.
//
// Before 12.0.0.0 a row travels field by field; before 11.0.0 it is raw, a
// piece of a text with the ident of the next piece (0 for the last). After
// such a base is read, each text is one row: the first piece of a chain
// takes the text of all its pieces, the others are deleted.
#include <map>
#include <set>

#include "formats/shared/NetTableQdr_Commun.h"
#include "formats/shared/NetXiQdrDisposition.h"
#include "model/shared/TableQdr_Commun.h"

namespace formats::shared {

struct TypeTexteVlqAvant1200 {
  Cardinal Ident = 0;
  String Chaine;
};
QUORVEL_DECRIRE_RECORD(TypeTexteVlqAvant1200, Ident, Chaine)

// Its only key is the unique ident.
class TXiTexteVlqAvant1200 : public objectdb::TXiConvention<TypeTexteVlqAvant1200> {};

namespace texte {
QUORVEL_CHAMPS_NET(Ident, Chaine, IdentSuivant)
}
// The table's last layout: stated whole, none follows it.
struct TypeNetTexteVlqAvant1200 : TDispositionNetParChamps<8, texte::Ident<Cardinal>, texte::Chaine<String>> {};

// ---- the older layout; read, never written ----

// Before 11.0.0, raw: one piece of a text, and the ident of the next piece,
// which the table keeps to join them once read.
struct TypeNetTexteVLQAvant11_0_0
    : TAvantBrut<TypeNetTexteVlqAvant1200, 264, TRetype<texte::Chaine<TTexteAnsi<256>, TCopie>>,
                 TAjoute<texte::IdentSuivant<Cardinal>>> {};

class TNetTexteVlqAvant1200 : public TNetXiQdrDisposition<TypeTexteVlqAvant1200, TypeNetTexteVlqAvant1200, false> {
  QUORVEL_CLASSE(TNetTexteVlqAvant1200, TNetXiQdr)

 public:
  using TNetXiQdrDisposition::TNetXiQdrDisposition;
  // No initial rows.
  void FaireApresLectureDonnee(TRef<core::IErreur>&) override {}

  // The text of the TEXTE row of ident AIdentTexte, empty when the base has
  // no such table or row (no error is passed on).
  static String StrTexteDIdent(const TBaseXi* ABaseXiQdr, Cardinal AIdentTexte,
                               const TXiClientServeur_* AXiReferencant);
};

class TNetTexteVLQAvant11_0_0 : public TNetXiQdrType<TypeTexteVlqAvant1200, TypeNetTexteVLQAvant11_0_0> {
  QUORVEL_CLASSE(TNetTexteVLQAvant11_0_0, TNetXiQdr)

  QUORVEL_NET_QDR_LECTEUR_ANCIEN(TypeTexteVlqAvant1200, TypeNetTexteVLQAvant11_0_0)
  // Joins the pieces; replaces the generic step (no initial rows).
  void FaireApresLectureDonnee(TRef<core::IErreur>& AErreur) override;

 private:
  std::map<Cardinal, Cardinal> FChainageIdents;  // a piece's ident -> its next piece's
  std::set<Cardinal> FEnsembleSuivants;          // the idents that follow another piece
};

// The class of TEXTE for a base, nil when the base has no such table.
TypeClasseNetXi ClasseNetTexte(TypeProduitQuorvel AProduit, const core::TypeVersion& AVersion);
objectdb::TNetXi* InstancierTexte(TNetBaseQdr& ANetBase);

}  // namespace formats::shared
