#pragma once
// Geography: DEPARTEMENT and PAYS, packed layouts of an ident and short
// strings, and VILLE, a town with its name, department reference and
// municipality code, field by field. A department's code is normalised on
// reading. The older layouts of both products are selected by the rules
// below and not read yet.
#include "formats/shared/NetTableQdr_Commun.h"
#include "model/shared/TableQdr_Pays.h"
#include "model/shared/TableQdr_Ville.h"

namespace formats::shared {

using model::shared::TypeDepartement;
using model::shared::TypePays;
using model::shared::TypeVille;
using model::shared::TXiDepartement;
using model::shared::TXiPays;
using model::shared::TXiVille;

#pragma pack(push, 1)
struct TypeNetDepartement {
  static constexpr Integer kTailleBrute = 74;
  Cardinal Ident = 0;
  core::TypeChaineCourte3 Code;
  core::TypeChaineCourte30 Libelle;
};
struct TypeNetPays {
  static constexpr Integer kTailleBrute = 136;
  Cardinal Ident = 0;
  core::TypeChaineCourte3 Code;
  core::TypeChaineCourte30 Nom;
  core::TypeChaineCourte30 Nationalite;
};
#pragma pack(pop)
QUORVEL_TAILLE_BRUTE(TypeNetDepartement);
QUORVEL_CHAMP_BRUT(TypeNetDepartement, Code, 4);
QUORVEL_CHAMP_BRUT(TypeNetDepartement, Libelle, 12);
QUORVEL_DECRIRE_RECORD(TypeNetDepartement, Ident, Code, Libelle)
QUORVEL_TAILLE_BRUTE(TypeNetPays);
QUORVEL_CHAMP_BRUT(TypeNetPays, Code, 4);
QUORVEL_CHAMP_BRUT(TypeNetPays, Nom, 12);
QUORVEL_CHAMP_BRUT(TypeNetPays, Nationalite, 74);
QUORVEL_DECRIRE_RECORD(TypeNetPays, Ident, Code, Nom, Nationalite)

// Holds strings: no raw form.
struct TypeNetVille {
  static constexpr Integer kTailleDeclaree = 16;
  Cardinal Ident = 0;
  String Libelle;
  Cardinal IdentDepartement = 0;
  String CodeCommuneInsee;
};
QUORVEL_DECRIRE_RECORD(TypeNetVille, Ident, Libelle, IdentDepartement, CodeCommuneInsee)
QUORVEL_TAILLE_DECLAREE(TypeNetVille, 16, &TypeNetVille::Ident, &TypeNetVille::Libelle,
                        &TypeNetVille::IdentDepartement, &TypeNetVille::CodeCommuneInsee);

class TNetDepartement : public TNetXiQdrType<TypeDepartement, TypeNetDepartement> {
  QUORVEL_CLASSE(TNetDepartement, TNetXiQdr)

 public:
  using TNetXiQdrType::TNetXiQdrType;
  // The code is normalised (trimmed, upper case, a number padded to three).
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const TypeNetDepartement& ANet, TypeDepartement& AXi,
                                                        TypeNetCommande ACommande) override;
  [[nodiscard]] TRef<core::IErreur> SerialiserArticle(const TypeDepartement& AXi, TypeNetDepartement& ANet,
                                                      TypeNetCommande ACommande, Cardinal ANumero) override;
};

class TNetPays : public TNetXiQdrType<TypePays, TypeNetPays> {
  QUORVEL_CLASSE(TNetPays, TNetXiQdr)

 public:
  using TNetXiQdrType::TNetXiQdrType;
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const TypeNetPays& ANet, TypePays& AXi, TypeNetCommande ACommande) override;
  [[nodiscard]] TRef<core::IErreur> SerialiserArticle(const TypePays& AXi, TypeNetPays& ANet, TypeNetCommande ACommande,
                                                      Cardinal ANumero) override;
};

class TNetVille : public TNetXiQdrType<TypeVille, TypeNetVille> {
  QUORVEL_CLASSE(TNetVille, TNetXiQdr)

 public:
  using TNetXiQdrType::TNetXiQdrType;
  // The department is optional: 0 stays 0, an unknown ident gives 0 and
  // the conversion error; the row is kept.
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const TypeNetVille& ANet, TypeVille& AXi,
                                                        TypeNetCommande ACommande) override;
  [[nodiscard]] TRef<core::IErreur> SerialiserArticle(const TypeVille& AXi, TypeNetVille& ANet, TypeNetCommande ACommande,
                                                      Cardinal ANumero) override;
};

// The layout rules of each table, first that holds wins.
const std::vector<TRegleFormatQdr>& ReglesFormatDepartement();
const std::vector<TRegleFormatQdr>& ReglesFormatPays();
const std::vector<TRegleFormatQdr>& ReglesFormatVille();
objectdb::TNetXi* InstancierDepartement(TNetBaseQdr& ANetBase);
objectdb::TNetXi* InstancierPays(TNetBaseQdr& ANetBase);
objectdb::TNetXi* InstancierVille(TNetBaseQdr& ANetBase);

}  // namespace formats::shared
