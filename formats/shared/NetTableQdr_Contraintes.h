#pragma once
// CONTRAINTESCLASSE and CONTRAINTESPROFESSEUR: the timetable constraints of
// classes and of teachers, packed records with every field copied both
// ways, one layout for every product and version.
#include "formats/shared/NetTableQdr_Commun.h"
#include "model/shared/TableQdr_ContraintesClasse.h"
#include "model/shared/TableQdr_ContraintesProfesseur.h"

namespace formats::shared {

using model::shared::TypeContraintesClasse;
using model::shared::TypeContraintesProfesseur;
using model::shared::TXiContraintesClasse;
using model::shared::TXiContraintesProfesseur;

#pragma pack(push, 1)
struct TypeNetContraintesClasse {
  static constexpr Integer kTailleBrute = 42;
  Cardinal Ident = 0;
  bool TravailEnDemiJournee = false;
  Cardinal MaxHeuresParJour = 0;
  Cardinal MaxHeuresMatin = 0;
  Cardinal MaxHeuresApresMidi = 0;
  Cardinal MaxMatinsTravailles = 0;
  Cardinal MaxApresMidisTravailles = 0;
  Cardinal JoursEcourtesAuPlusTotGarantis = 0;
  Cardinal NombreHeuresEcourteesAuPlusTot = 0;
  Cardinal JoursEcourtesAuPlusTardGarantis = 0;
  Cardinal NombreHeuresEcourteesAuPlusTard = 0;
  core::Byte JoursConcernesDemiPension = 0;  // bit d for day d
};
struct TypeNetContraintesProfesseur {
  static constexpr Integer kTailleBrute = 50;
  Cardinal Ident = 0;
  bool TravailEnDemiJournee = false;
  Cardinal MaxHeuresParJour = 0;
  Cardinal MaxHeuresMatin = 0;
  Cardinal MaxHeuresApresMidi = 0;
  Cardinal MaxMatinsTravailles = 0;
  Cardinal MaxApresMidisTravailles = 0;
  Cardinal JoursLibresGarantis = 0;
  Cardinal DemiJoursLibresGarantis = 0;
  Cardinal JoursEcourtesAuPlusTotGarantis = 0;
  Cardinal NombreHeuresEcourteesAuPlusTot = 0;
  Cardinal JoursEcourtesAuPlusTardGarantis = 0;
  Cardinal NombreHeuresEcourteesAuPlusTard = 0;
  core::Byte JoursConcernesDemiPension = 0;  // bit d for day d
};
#pragma pack(pop)
QUORVEL_TAILLE_BRUTE(TypeNetContraintesClasse);
QUORVEL_CHAMP_BRUT(TypeNetContraintesClasse, TravailEnDemiJournee, 4);
QUORVEL_CHAMP_BRUT(TypeNetContraintesClasse, MaxHeuresParJour, 5);
QUORVEL_CHAMP_BRUT(TypeNetContraintesClasse, MaxApresMidisTravailles, 21);
QUORVEL_CHAMP_BRUT(TypeNetContraintesClasse, JoursEcourtesAuPlusTotGarantis, 25);
QUORVEL_CHAMP_BRUT(TypeNetContraintesClasse, NombreHeuresEcourteesAuPlusTard, 37);
QUORVEL_CHAMP_BRUT(TypeNetContraintesClasse, JoursConcernesDemiPension, 41);
QUORVEL_TAILLE_BRUTE(TypeNetContraintesProfesseur);
QUORVEL_CHAMP_BRUT(TypeNetContraintesProfesseur, TravailEnDemiJournee, 4);
QUORVEL_CHAMP_BRUT(TypeNetContraintesProfesseur, MaxHeuresParJour, 5);
QUORVEL_CHAMP_BRUT(TypeNetContraintesProfesseur, JoursLibresGarantis, 25);
QUORVEL_CHAMP_BRUT(TypeNetContraintesProfesseur, DemiJoursLibresGarantis, 29);
QUORVEL_CHAMP_BRUT(TypeNetContraintesProfesseur, JoursEcourtesAuPlusTotGarantis, 33);
QUORVEL_CHAMP_BRUT(TypeNetContraintesProfesseur, NombreHeuresEcourteesAuPlusTard, 45);
QUORVEL_CHAMP_BRUT(TypeNetContraintesProfesseur, JoursConcernesDemiPension, 49);
QUORVEL_DECRIRE_RECORD(TypeNetContraintesClasse, Ident, TravailEnDemiJournee, MaxHeuresParJour, MaxHeuresMatin,
                       MaxHeuresApresMidi, MaxMatinsTravailles, MaxApresMidisTravailles,
                       JoursEcourtesAuPlusTotGarantis, NombreHeuresEcourteesAuPlusTot,
                       JoursEcourtesAuPlusTardGarantis, NombreHeuresEcourteesAuPlusTard, JoursConcernesDemiPension)
QUORVEL_DECRIRE_RECORD(TypeNetContraintesProfesseur, Ident, TravailEnDemiJournee, MaxHeuresParJour, MaxHeuresMatin,
                       MaxHeuresApresMidi, MaxMatinsTravailles, MaxApresMidisTravailles, JoursLibresGarantis,
                       DemiJoursLibresGarantis, JoursEcourtesAuPlusTotGarantis, NombreHeuresEcourteesAuPlusTot,
                       JoursEcourtesAuPlusTardGarantis, NombreHeuresEcourteesAuPlusTard, JoursConcernesDemiPension)

class TNetContraintesClasse : public TNetXiQdrType<TypeContraintesClasse, TypeNetContraintesClasse> {
  QUORVEL_CLASSE(TNetContraintesClasse, TNetXiQdr)

 public:
  using TNetXiQdrType::TNetXiQdrType;
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const TypeNetContraintesClasse& ANet, TypeContraintesClasse& AXi,
                                                        TypeNetCommande ACommande) override;
  [[nodiscard]] TRef<core::IErreur> SerialiserArticle(const TypeContraintesClasse& AXi, TypeNetContraintesClasse& ANet,
                                                      TypeNetCommande ACommande, Cardinal ANumero) override;
};

class TNetContraintesProfesseur : public TNetXiQdrType<TypeContraintesProfesseur, TypeNetContraintesProfesseur> {
  QUORVEL_CLASSE(TNetContraintesProfesseur, TNetXiQdr)

 public:
  using TNetXiQdrType::TNetXiQdrType;
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const TypeNetContraintesProfesseur& ANet, TypeContraintesProfesseur& AXi,
                                                        TypeNetCommande ACommande) override;
  [[nodiscard]] TRef<core::IErreur> SerialiserArticle(const TypeContraintesProfesseur& AXi, TypeNetContraintesProfesseur& ANet,
                                                      TypeNetCommande ACommande, Cardinal ANumero) override;
};

objectdb::TNetXi* InstancierContraintesClasse(TNetBaseQdr& ANetBase);
objectdb::TNetXi* InstancierContraintesProfesseur(TNetBaseQdr& ANetBase);

}  // namespace formats::shared
