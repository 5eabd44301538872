#pragma once
// AUTHENTIFIANT: the login records, one stored layout identical to the row.
// The encoded login (68 bytes) and password (28 bytes) are carried byte for
// byte; nothing here decodes, compares, logs or reports them.
#include "formats/shared/NetTableQdr_Commun.h"
#include "model/shared/TableQdr_Authentifiant.h"

namespace formats::shared {

using model::shared::TypeAuthentifiant;
using model::shared::TXiAuthentifiant;

#pragma pack(push, 1)
struct TypeNetAuthentifiant {
  static constexpr Integer kTailleBrute = 112;
  Cardinal Ident = 0;
  model::shared::TypeGenreAuthentifiant GenreAuthentifiant{};
  model::shared::TypeGenreConnexion GenreConnexion{};
  core::TypeLoginCrypte Login;
  core::TypeMotDePasseCrypte MotDePasse;
  bool MasquerMDP = false;
  model::shared::TypeModificationMotDePasse GenreModifMDP{};
  core::TDateTime DateModifMDP = 0;
};
#pragma pack(pop)
QUORVEL_TAILLE_BRUTE(TypeNetAuthentifiant);
QUORVEL_CHAMP_BRUT(TypeNetAuthentifiant, GenreAuthentifiant, 4);
QUORVEL_CHAMP_BRUT(TypeNetAuthentifiant, GenreConnexion, 5);
QUORVEL_CHAMP_BRUT(TypeNetAuthentifiant, Login, 6);
QUORVEL_CHAMP_BRUT(TypeNetAuthentifiant, MotDePasse, 74);
QUORVEL_CHAMP_BRUT(TypeNetAuthentifiant, MasquerMDP, 102);
QUORVEL_CHAMP_BRUT(TypeNetAuthentifiant, GenreModifMDP, 103);
QUORVEL_CHAMP_BRUT(TypeNetAuthentifiant, DateModifMDP, 104);
QUORVEL_DECRIRE_RECORD(TypeNetAuthentifiant, Ident, GenreAuthentifiant, GenreConnexion, Login, MotDePasse, MasquerMDP,
                       GenreModifMDP, DateModifMDP)

class TNetAuthentifiant : public TNetXiQdrType<TypeAuthentifiant, TypeNetAuthentifiant> {
  QUORVEL_CLASSE(TNetAuthentifiant, TNetXiQdr)

 public:
  using TNetXiQdrType::TNetXiQdrType;
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const TypeNetAuthentifiant& ANet, TypeAuthentifiant& AXi,
                                                        TypeNetCommande ACommande) override;
  [[nodiscard]] TRef<core::IErreur> SerialiserArticle(const TypeAuthentifiant& AXi, TypeNetAuthentifiant& ANet,
                                                      TypeNetCommande ACommande, Cardinal ANumero) override;
};

objectdb::TNetXi* InstancierAuthentifiant(TNetBaseQdr& ANetBase);

}  // namespace formats::shared
