#pragma once
// The guardians' reference lists: CIVILITE (ident, origin in the low byte
// of a 4-byte field, name; field by field), PROFESSION and LIENPARENTE
// (packed: ident and three short strings), SITUATION (ident and three
// strings, field by field) and RELATIONPROFESSIONSITUATION (packed: ident
// and the profession's and the situation's idents, both required). The four
// built-in civilities are found or made after CIVILITE is read. The older
// layouts of both products hold ANSI or shorter texts, converted to the
// row's (cut to its capacity); an old civility's origin is recognised from
// its name.
#include "formats/shared/NetTableQdr_Commun.h"
#include "model/shared/TableQdr_Civilite.h"
#include "model/shared/TableQdr_LienParente.h"
#include "model/shared/TableQdr_RelationProfessionSituation.h"

namespace formats::shared {

using model::shared::TypeCivilite;
using model::shared::TypeLienParente;
using model::shared::TypeProfession;
using model::shared::TypeRelationProfessionSituation;
using model::shared::TypeSituation;
using model::shared::TXiCivilite;
using model::shared::TXiLienParente;
using model::shared::TXiProfession;
using model::shared::TXiRelationProfessionSituation;
using model::shared::TXiSituation;

struct TypeNetCivilite {
  static constexpr Integer kTailleDeclaree = 12;
  Cardinal Ident = 0;
  Cardinal OrigineCreation = 0;  // the origin in the low byte, the other bytes 0
  String Nom;
};
QUORVEL_DECRIRE_RECORD(TypeNetCivilite, Ident, OrigineCreation, Nom)
QUORVEL_TAILLE_DECLAREE(TypeNetCivilite, 12, &TypeNetCivilite::Ident, &TypeNetCivilite::OrigineCreation,
                        &TypeNetCivilite::Nom);

struct TypeNetSituation {
  static constexpr Integer kTailleDeclaree = 16;
  Cardinal Ident = 0;
  String LibelleLong;
  String LibelleCourt;
  String CodeSconet;
};
QUORVEL_DECRIRE_RECORD(TypeNetSituation, Ident, LibelleLong, LibelleCourt, CodeSconet)
QUORVEL_TAILLE_DECLAREE(TypeNetSituation, 16, &TypeNetSituation::Ident, &TypeNetSituation::LibelleLong,
                        &TypeNetSituation::LibelleCourt, &TypeNetSituation::CodeSconet);

#pragma pack(push, 1)
struct TypeNetProfession : TypeNetListeSconet<2, 114> {};
struct TypeNetLienParente : TypeNetListeSconet<1, 112> {};
struct TypeNetRelationProfessionSituation {
  static constexpr Integer kTailleBrute = 12;
  Cardinal Ident = 0;
  Cardinal IdentProfession = 0;
  Cardinal IdentSituation = 0;
};
#pragma pack(pop)
QUORVEL_TAILLE_BRUTE(TypeNetProfession);
QUORVEL_CHAMP_BRUT(TypeNetProfession, LibelleLong, 4);
QUORVEL_CHAMP_BRUT(TypeNetProfession, LibelleCourt, 86);
QUORVEL_CHAMP_BRUT(TypeNetProfession, CodeSconet, 108);
QUORVEL_DECRIRE_RECORD(TypeNetProfession, Ident, LibelleLong, LibelleCourt, CodeSconet)
QUORVEL_TAILLE_BRUTE(TypeNetLienParente);
QUORVEL_CHAMP_BRUT(TypeNetLienParente, LibelleLong, 4);
QUORVEL_CHAMP_BRUT(TypeNetLienParente, LibelleCourt, 86);
QUORVEL_CHAMP_BRUT(TypeNetLienParente, CodeSconet, 108);
QUORVEL_DECRIRE_RECORD(TypeNetLienParente, Ident, LibelleLong, LibelleCourt, CodeSconet)
QUORVEL_TAILLE_BRUTE(TypeNetRelationProfessionSituation);
QUORVEL_CHAMP_BRUT(TypeNetRelationProfessionSituation, IdentProfession, 4);
QUORVEL_CHAMP_BRUT(TypeNetRelationProfessionSituation, IdentSituation, 8);
QUORVEL_DECRIRE_RECORD(TypeNetRelationProfessionSituation, Ident, IdentProfession, IdentSituation)

// ---- older layouts (read only) ----

#pragma pack(push, 1)
struct TypeNetCiviliteVLQAvant11_0_0 {
  static constexpr Integer kTailleBrute = 28;
  Cardinal Ident = 0;
  TypeChaineAnsiAncienne<24> Nom;
};
struct TypeNetCiviliteVLQAvant12_0_0 {
  static constexpr Integer kTailleBrute = 46;
  Cardinal Ident = 0;
  core::_TYPE_CHAINE_COURTE<20> Nom;
};
struct TypeNetCiviliteZKTAvant1500 {
  static constexpr Integer kTailleBrute = 12;
  Cardinal Ident = 0;
  TypeChaineAnsiAncienne<8> Libelle;
};
struct TypeNetCiviliteZKTAvant1600 {
  static constexpr Integer kTailleBrute = 16;
  Cardinal Ident = 0;
  core::TypeChaineCourte5 Libelle;
};
// The 60-byte lists of ANSI texts; the timetabling product's professions
// call the code CodeGEP.
struct TypeNetListeSconetAncienne {
  static constexpr Integer kTailleBrute = 60;
  Cardinal Ident = 0;
  TypeChaineAnsiAncienne<41> LibelleLong;
  TypeChaineAnsiAncienne<11> LibelleCourt;
  TypeChaineAnsiAncienne<4> CodeSconet;
};
struct TypeNetProfessionVLQAvant11_0_0 : TypeNetListeSconetAncienne {};
struct TypeNetProfessionZKTAvant1500 : TypeNetListeSconetAncienne {};
struct TypeNetProfessionZKTAvant1600 : TypeNetListeSconet<2, 114> {};
struct TypeNetSituationZKTAvant1500 : TypeNetListeSconetAncienne {};
struct TypeNetSituationVLQAvant11_0_0 : TypeNetListeSconetAncienne {};
struct TypeNetSituationZKTAvant1600 : TypeNetListeSconet<2, 114> {};
struct TypeNetSituationVLQAvant12_0_0 : TypeNetListeSconet<1, 112> {};
struct TypeNetSituationVLQAvant10_0_0 {
  static constexpr Integer kTailleBrute = 52;
  Cardinal Ident = 0;
  TypeChaineAnsiAncienne<5> Code;
  TypeChaineAnsiAncienne<43> Libelle;
};
struct TypeNetLienParenteZKTAvant1500 : TypeNetListeSconetAncienne {};
struct TypeNetLienParenteVLQAvant11_0_0 : TypeNetListeSconetAncienne {};
struct TypeNetRelationProfessionSituationVLQAvant11_0_0 : TypeNetRelationProfessionSituation {};
struct TypeNetRelationProfessionSituationZKTAvant1500 : TypeNetRelationProfessionSituation {};
#pragma pack(pop)
QUORVEL_DECRIRE_RECORD(TypeNetCiviliteVLQAvant11_0_0, Ident, Nom)
QUORVEL_DECRIRE_RECORD(TypeNetCiviliteVLQAvant12_0_0, Ident, Nom)
QUORVEL_DECRIRE_RECORD(TypeNetCiviliteZKTAvant1500, Ident, Libelle)
QUORVEL_DECRIRE_RECORD(TypeNetCiviliteZKTAvant1600, Ident, Libelle)
#define QUORVEL_LISTE_SCONET_(T) QUORVEL_DECRIRE_RECORD(T, Ident, LibelleLong, LibelleCourt, CodeSconet)
QUORVEL_LISTE_SCONET_(TypeNetProfessionVLQAvant11_0_0)
QUORVEL_LISTE_SCONET_(TypeNetProfessionZKTAvant1500)
QUORVEL_LISTE_SCONET_(TypeNetProfessionZKTAvant1600)
QUORVEL_LISTE_SCONET_(TypeNetSituationZKTAvant1500)
QUORVEL_LISTE_SCONET_(TypeNetSituationVLQAvant11_0_0)
QUORVEL_LISTE_SCONET_(TypeNetSituationZKTAvant1600)
QUORVEL_LISTE_SCONET_(TypeNetSituationVLQAvant12_0_0)
QUORVEL_LISTE_SCONET_(TypeNetLienParenteZKTAvant1500)
QUORVEL_LISTE_SCONET_(TypeNetLienParenteVLQAvant11_0_0)
#undef QUORVEL_LISTE_SCONET_
QUORVEL_DECRIRE_RECORD(TypeNetSituationVLQAvant10_0_0, Ident, Code, Libelle)
QUORVEL_DECRIRE_RECORD(TypeNetRelationProfessionSituationVLQAvant11_0_0, Ident, IdentProfession, IdentSituation)
QUORVEL_DECRIRE_RECORD(TypeNetRelationProfessionSituationZKTAvant1500, Ident, IdentProfession, IdentSituation)

class TNetCivilite : public TNetXiQdrType<TypeCivilite, TypeNetCivilite> {
  QUORVEL_CLASSE(TNetCivilite, TNetXiQdr)

 public:
  using TNetXiQdrType::TNetXiQdrType;
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const TypeNetCivilite& ANet, TypeCivilite& AXi,
                                                        TypeNetCommande ACommande) override;
  [[nodiscard]] TRef<core::IErreur> SerialiserArticle(const TypeCivilite& AXi, TypeNetCivilite& ANet, TypeNetCommande ACommande,
                                                      Cardinal ANumero) override;
};

class TNetProfession : public TNetListeSconetQdr<TypeProfession, TypeNetProfession> {
  QUORVEL_CLASSE(TNetProfession, TNetXiQdr)

 public:
  using TNetListeSconetQdr::TNetListeSconetQdr;
};

class TNetSituation : public TNetListeSconetQdr<TypeSituation, TypeNetSituation> {
  QUORVEL_CLASSE(TNetSituation, TNetXiQdr)

 public:
  using TNetListeSconetQdr::TNetListeSconetQdr;
};

class TNetLienParente : public TNetListeSconetQdr<TypeLienParente, TypeNetLienParente> {
  QUORVEL_CLASSE(TNetLienParente, TNetXiQdr)

 public:
  using TNetListeSconetQdr::TNetListeSconetQdr;
};

// The old lists: ident, then each text converted to the row's field, cut
// to its capacity (a stored length above the stored field's capacity is
// refused as damaged data).
template <class Row, class Stored>
class TNetListeSconetAncienneQdr : public TNetXiQdrType<Row, Stored> {
 public:
  using TNetXiQdrType<Row, Stored>::TNetXiQdrType;
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const Stored& N, Row& X, TypeNetCommande) override {
    X.Ident = N.Ident;
    X.LibelleLong = N.LibelleLong.VersChaine();
    X.LibelleCourt = N.LibelleCourt.VersChaine();
    X.CodeSconet = N.CodeSconet.VersChaine();
    return {};
  }
};
#define QUORVEL_LISTE_SCONET_ANCIENNE_(Classe, Row, Stored)        \
  class Classe : public TNetListeSconetAncienneQdr<Row, Stored> {   \
    QUORVEL_CLASSE(Classe, TNetXiQdr)                               \
                                                                    \
   public:                                                          \
    using TNetListeSconetAncienneQdr::TNetListeSconetAncienneQdr;   \
  };
QUORVEL_LISTE_SCONET_ANCIENNE_(TNetProfessionVLQAvant11_0_0, TypeProfession, TypeNetProfessionVLQAvant11_0_0)
QUORVEL_LISTE_SCONET_ANCIENNE_(TNetProfessionZKTAvant1500, TypeProfession, TypeNetProfessionZKTAvant1500)
QUORVEL_LISTE_SCONET_ANCIENNE_(TNetProfessionZKTAvant1600, TypeProfession, TypeNetProfessionZKTAvant1600)
QUORVEL_LISTE_SCONET_ANCIENNE_(TNetSituationZKTAvant1500, TypeSituation, TypeNetSituationZKTAvant1500)
QUORVEL_LISTE_SCONET_ANCIENNE_(TNetSituationVLQAvant11_0_0, TypeSituation, TypeNetSituationVLQAvant11_0_0)
QUORVEL_LISTE_SCONET_ANCIENNE_(TNetSituationZKTAvant1600, TypeSituation, TypeNetSituationZKTAvant1600)
QUORVEL_LISTE_SCONET_ANCIENNE_(TNetSituationVLQAvant12_0_0, TypeSituation, TypeNetSituationVLQAvant12_0_0)
QUORVEL_LISTE_SCONET_ANCIENNE_(TNetLienParenteZKTAvant1500, TypeLienParente, TypeNetLienParenteZKTAvant1500)
QUORVEL_LISTE_SCONET_ANCIENNE_(TNetLienParenteVLQAvant11_0_0, TypeLienParente, TypeNetLienParenteVLQAvant11_0_0)
#undef QUORVEL_LISTE_SCONET_ANCIENNE_

// The code as the short label, the label as the long one, no national code.
QUORVEL_NET_QDR_LECTURE(TNetSituationVLQAvant10_0_0, TypeSituation, TypeNetSituationVLQAvant10_0_0)
// The name, and the origin recognised from it for the writing product.
QUORVEL_NET_QDR_LECTURE(TNetCiviliteVLQAvant11_0_0, TypeCivilite, TypeNetCiviliteVLQAvant11_0_0)
QUORVEL_NET_QDR_LECTURE(TNetCiviliteVLQAvant12_0_0, TypeCivilite, TypeNetCiviliteVLQAvant12_0_0)
QUORVEL_NET_QDR_LECTURE(TNetCiviliteZKTAvant1500, TypeCivilite, TypeNetCiviliteZKTAvant1500)
QUORVEL_NET_QDR_LECTURE(TNetCiviliteZKTAvant1600, TypeCivilite, TypeNetCiviliteZKTAvant1600)

class TNetRelationProfessionSituation
    : public TNetXiQdrType<TypeRelationProfessionSituation, TypeNetRelationProfessionSituation> {
  QUORVEL_CLASSE(TNetRelationProfessionSituation, TNetXiQdr)

 public:
  using TNetXiQdrType::TNetXiQdrType;
  // Both references are required: 0 or an unknown ident gives 0 and the
  // conversion error naming the referenced table; the row is kept.
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const TypeNetRelationProfessionSituation& ANet,
                                                        TypeRelationProfessionSituation& AXi, TypeNetCommande ACommande) override;
  [[nodiscard]] TRef<core::IErreur> SerialiserArticle(const TypeRelationProfessionSituation& AXi,
                                                      TypeNetRelationProfessionSituation& ANet, TypeNetCommande ACommande,
                                                      Cardinal ANumero) override;
};

// The old relations: the current record under the old names, read alike.
#define QUORVEL_RELATION_ANCIENNE_(Classe, Stored)                                                              \
  class Classe : public TNetXiQdrType<TypeRelationProfessionSituation, Stored> {                                \
    QUORVEL_CLASSE(Classe, TNetXiQdr)                                                                           \
                                                                                                                \
   public:                                                                                                      \
    using TNetXiQdrType::TNetXiQdrType;                                                                         \
    [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const Stored& N, TypeRelationProfessionSituation& X,   \
                                                          TypeNetCommande) override {                            \
      return LireRelationProfessionSituation(FBaseXi, FXi, N, X);                                               \
    }                                                                                                           \
  };
[[nodiscard]] TRef<core::IErreur> LireRelationProfessionSituation(TBaseXi* ABaseXi, TXiClientServeur_* AXi,
                                                                  const TypeNetRelationProfessionSituation& N,
                                                                  TypeRelationProfessionSituation& X);
QUORVEL_RELATION_ANCIENNE_(TNetRelationProfessionSituationVLQAvant11_0_0, TypeNetRelationProfessionSituationVLQAvant11_0_0)
QUORVEL_RELATION_ANCIENNE_(TNetRelationProfessionSituationZKTAvant1500, TypeNetRelationProfessionSituationZKTAvant1500)
#undef QUORVEL_RELATION_ANCIENNE_

// The four built-in civilities, in order: each found by origin, else by
// name; unless searching only, the row found by name takes the origin
// through the civility service, and a missing one is made through it. The
// couple's row found by origin gets its name back in a timetabling base
// before 16. Every number (0 included) is marked built in.
class TGestionnaireArticlesInitiauxCivilite : public TGestionnaireArticlesInitiauxMarvix {
 public:
  TGestionnaireArticlesInitiauxCivilite(TBaseXi* ABaseXi, bool AZKTAvant16)
      : TGestionnaireArticlesInitiauxMarvix(ABaseXi), FZKTAvant16(AZKTAvant16) {}
  void GererArticlesPreExistants(bool AChercherSeulement) override;
  bool ZKTAvant16() const { return FZKTAvant16; }

 protected:
  // Called for each built-in row before it is marked; nothing in the shared base.
  virtual void ApresArticlePreExistant(bool AChercherSeulement, Cardinal ANumero);

 private:
  bool FZKTAvant16;
};

// The layout rules of each table, first that holds wins.
const std::vector<TRegleFormatQdr>& ReglesFormatCivilite();
const std::vector<TRegleFormatQdr>& ReglesFormatProfession();
const std::vector<TRegleFormatQdr>& ReglesFormatSituation();
const std::vector<TRegleFormatQdr>& ReglesFormatRelationProfessionSituation();
const std::vector<TRegleFormatQdr>& ReglesFormatLienParente();
objectdb::TNetXi* InstancierCivilite(TNetBaseQdr& ANetBase);
objectdb::TNetXi* InstancierProfession(TNetBaseQdr& ANetBase);
objectdb::TNetXi* InstancierSituation(TNetBaseQdr& ANetBase);
objectdb::TNetXi* InstancierRelationProfessionSituation(TNetBaseQdr& ANetBase);
objectdb::TNetXi* InstancierLienParente(TNetBaseQdr& ANetBase);

}  // namespace formats::shared
