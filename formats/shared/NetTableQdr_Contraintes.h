#pragma once
// CONTRAINTESCLASSE and CONTRAINTESPROFESSEUR: the timetable constraints of
// classes and of teachers, packed records with every field copied both
// ways, one layout for every product and version.
#include "formats/shared/NetTableQdr_Commun.h"
#include "formats/shared/NetXiQdrDisposition.h"
#include "model/shared/TableQdr_ContraintesClasse.h"
#include "model/shared/TableQdr_ContraintesProfesseur.h"

namespace formats::shared {

QUORVEL_TYPES_PARTAGES(TypeContraintesClasse, TypeContraintesProfesseur, TXiContraintesClasse, TXiContraintesProfesseur)

namespace contraintes {
QUORVEL_CHAMPS_NET(Ident, TravailEnDemiJournee, MaxHeuresParJour, MaxHeuresMatin, MaxHeuresApresMidi,
                   MaxMatinsTravailles, MaxApresMidisTravailles, JoursLibresGarantis, DemiJoursLibresGarantis,
                   JoursEcourtesAuPlusTotGarantis, NombreHeuresEcourteesAuPlusTot, JoursEcourtesAuPlusTardGarantis,
                   NombreHeuresEcourteesAuPlusTard, JoursConcernesDemiPension)
using TMaxima = TGroupe<Cardinal, MaxHeuresParJour, MaxHeuresMatin, MaxHeuresApresMidi, MaxMatinsTravailles,
                        MaxApresMidisTravailles>;
using TJoursEcourtes = TGroupe<Cardinal, JoursEcourtesAuPlusTotGarantis, NombreHeuresEcourteesAuPlusTot,
                               JoursEcourtesAuPlusTardGarantis, NombreHeuresEcourteesAuPlusTard>;
}  // namespace contraintes

struct TypeNetContraintesClasse
    : TDispositionNet<42, contraintes::Ident<Cardinal>, contraintes::TravailEnDemiJournee<TBooleenStocke>,
                      contraintes::TMaxima, contraintes::TJoursEcourtes,
                      contraintes::JoursConcernesDemiPension<core::Byte, TImageOctet>> {};
// The same with the free days a teacher is guaranteed.
struct TypeNetContraintesProfesseur
    : TDispositionNet<50, contraintes::Ident<Cardinal>, contraintes::TravailEnDemiJournee<TBooleenStocke>,
                      contraintes::TMaxima,
                      TGroupe<Cardinal, contraintes::JoursLibresGarantis, contraintes::DemiJoursLibresGarantis>,
                      contraintes::TJoursEcourtes, contraintes::JoursConcernesDemiPension<core::Byte, TImageOctet>> {};

QUORVEL_NET_QDR_DISPOSITION_COURANTE(TNetContraintesClasse, TypeContraintesClasse, TypeNetContraintesClasse)
QUORVEL_NET_QDR_DISPOSITION_COURANTE(TNetContraintesProfesseur, TypeContraintesProfesseur, TypeNetContraintesProfesseur)

QUORVEL_INSTANCIATEURS(ContraintesClasse, ContraintesProfesseur)

}  // namespace formats::shared
