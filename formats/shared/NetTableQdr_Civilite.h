#pragma once
// The guardians' reference lists: CIVILITE (ident, origin in the low byte
// of a 4-byte field, name; field by field), PROFESSION and LIENPARENTE
// (packed: ident and three short strings), SITUATION (ident and three
// strings, field by field) and RELATIONPROFESSIONSITUATION (packed: ident
// and the profession's and the situation's idents, both required). The four
// built-in civilities are found or made after CIVILITE is read. The older
// layouts of both products are selected by the rules below and not read yet.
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
