// The bodies of the punishments' test base and fixture, compiled once per
// test binary.
#include "model/schoollife/EssaiPunitions_test.h"

#include <memory>

namespace model::schoollife::essai {

TBasePunitions::TBasePunitions() : TBaseAbsencesSuivies(TSansConstruire{}) { Construire(); }

void TBasePunitions::InstancierTables() {
  TBaseAbsencesSuivies::InstancierTables();
  ObjetsDossier = Ajouter(std::make_unique<model::shared::TXiObjetDossier>());
  LieuxDossier = Ajouter(std::make_unique<model::shared::TXiLieuDossier>());
  NaturesPunition = Ajouter(std::make_unique<TXiNaturePunition>(LettresTypes, SMSTypes));
  Punitions = Ajouter(std::make_unique<TXiPunition>(Eleves, LettresTypes, Matieres, NaturesPunition, ObjetsDossier,
                                                    Personnels, Professeurs, SMSTypes));
  ReportsPunition = Ajouter(std::make_unique<TXiReportPunition>(LieuxDossier, Personnels, Professeurs));
  ProgrammationsPunition = Ajouter(
      std::make_unique<TXiProgrammationPunition>(LieuxDossier, Personnels, Professeurs, Punitions, ReportsPunition));
}

Cardinal TBasePunitions::NaturePunition(const String& ALibelle) {
  return NaturePunition(ALibelle, [](TypeNaturePunition&) {});
}

TBasePunitions::TBasePunitions(TSansConstruire) : TBaseAbsencesSuivies(TSansConstruire{}) {}

TFixturePunitions::TFixturePunitions() = default;
TFixturePunitions::~TFixturePunitions() = default;

void TFixturePunitions::SetUp() {
  TFixtureAbsencesDe::SetUp();
  if (HasFatalFailure()) return;
  personnel = CreerAvecDefauts(*base.Personnels, [](model::shared::TypePersonnel& p) { p.Nom = u"Surveillant"; });
  motif = CreerAvecDefauts(*base.ObjetsDossier, [](model::shared::TypeObjetDossier& o) { o.Libelle = u"Bavardage"; });
  lieu = CreerAvecDefauts(*base.LieuxDossier, [](model::shared::TypeLieuDossier& l) {
    l.GenreLieu = model::shared::TypeGenreLieuDossier::LD_VieScolaire;
    l.Nom = u"Salle d'étude";
  });
  retenue =
      base.NaturePunition(u"Retenue", [](TypeNaturePunition& n) { n.GenrePunition = TypeGenrePunition::GP_Retenues; });
  for (const Cardinal n : {personnel, motif, lieu, retenue}) ASSERT_NE(n, 0u);
}

}  // namespace model::schoollife::essai
