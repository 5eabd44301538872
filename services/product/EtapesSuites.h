#pragma once
// Follow-ups that a change hands to the business objects: forbidding open
// absences closes those still open, and a student whose last class changes
// has his competence-pillar rows follow him.

namespace services::product {

void InstallerEtapesSuitesVlq();

}  // namespace services::product
