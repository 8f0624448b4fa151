# Holds the check programs to the runner contract by running them as child processes: the exit
# status, the verdict of each check by name, and the failure messages in the report.
#
#   cmake -DCHECK_PROGRAM=<check program> -DCONTRACT_PROGRAM=<contract table program>
#         -DGOLDEN_DIR=<dir> [-DEMULATOR=<runner of the programs, e.g. for a cross build>]
#         -P runner_contract.cmake

set(suite runner_contract)
set(problems "")

function(report_problem text)
  set(problems "${problems}  - ${text}\n" PARENT_SCOPE)
endfunction()

# Runs a program with the given arguments; sets <prefix>_status, <prefix>_out and <prefix>_err,
# with the carriage returns of a Windows build dropped.
function(run_program prefix)
  execute_process(COMMAND ${EMULATOR} ${ARGN}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REPLACE "\r" "" out "${out}")
  string(REPLACE "\r" "" err "${err}")
  set(${prefix}_status "${status}" PARENT_SCOPE)
  set(${prefix}_out "${out}" PARENT_SCOPE)
  set(${prefix}_err "${err}" PARENT_SCOPE)
endfunction()

# Finds the report of one check of the contract table: its verdict (OK, FAILED or SKIPPED) and
# what it printed between its start and its verdict.
function(read_check_report name)
  set(verdict "")
  set(body "")
  string(FIND "${contract_out}" "[ RUN      ] ${suite}.${name}\n" start)
  if(start GREATER -1)
    string(SUBSTRING "${contract_out}" ${start} -1 rest)
    if(rest MATCHES "^[^\n]*\n(.*)\\[ +(OK|FAILED|SKIPPED) +\\] ${suite}\\.${name} \\(")
      set(body "${CMAKE_MATCH_1}")
      set(verdict "${CMAKE_MATCH_2}")
    endif()
  endif()
  set(verdict "${verdict}" PARENT_SCOPE)
  set(body "${body}" PARENT_SCOPE)
endfunction()

function(expect_verdict name expected)
  read_check_report(${name})
  if(NOT verdict STREQUAL expected)
    report_problem("${name}: verdict '${verdict}', expected '${expected}'")
  endif()
  set(problems "${problems}" PARENT_SCOPE)
endfunction()

function(expect_report name text)
  read_check_report(${name})
  string(FIND "${body}" "${text}" at)
  if(at EQUAL -1)
    report_problem("${name}: the report does not show '${text}'; it is:\n${body}")
  endif()
  set(problems "${problems}" PARENT_SCOPE)
endfunction()

function(expect_status what actual expected)
  if(NOT actual STREQUAL expected)
    report_problem("${what}: exit status ${actual}, expected ${expected}")
  endif()
  set(problems "${problems}" PARENT_SCOPE)
endfunction()

# A table with passing, failing, ignored and abruptly ending checks.
run_program(contract ${CONTRACT_PROGRAM})
expect_status("the contract table" "${contract_status}" 101)
foreach(name passing ends_abruptly_as_expected ends_abruptly_with_expected_text)
  expect_verdict(${name} OK)
endforeach()
foreach(name differing_field ends_abruptly_with_other_text parse_failure
    returns_although_abrupt_end_expected returns_failure_verdict wrong_variant)
  expect_verdict(${name} FAILED)
endforeach()
expect_verdict(ignored_check SKIPPED)
expect_report(ignored_check "left out of this run on purpose")
expect_report(wrong_variant "expected Send, got Ring { target: \"target\", from: Some(\"from\") }")
expect_report(differing_field "(\"other\")")
expect_report(differing_field "(\"from\")")
expect_report(parse_failure "the parse failed (unknown argument): ")
expect_report(parse_failure "'--bogus'")
expect_report(ends_abruptly_with_other_text "expected text: expected Ring")
expect_report(returns_although_abrupt_end_expected
  "expected to end abruptly, but it returned normally")
expect_report(returns_failure_verdict "the entry reports a failure of its own")
string(FIND "${contract_out}" "an ignored check ran" at)
if(at GREATER -1)
  report_problem("ignored_check ran")
endif()

# The runner lists the table as it was handed over, in its order.
run_program(listing ${CONTRACT_PROGRAM} --gtest_list_tests)
set(expected_listing "${suite}.\n")
foreach(name differing_field ends_abruptly_as_expected ends_abruptly_with_expected_text
    ends_abruptly_with_other_text ignored_check parse_failure passing
    returns_although_abrupt_end_expected returns_failure_verdict wrong_variant)
  string(APPEND expected_listing "  ${name}\n")
endforeach()
expect_status("listing the contract table" "${listing_status}" 0)
if(NOT listing_out STREQUAL expected_listing)
  report_problem("the listing is:\n${listing_out}\nexpected:\n${expected_listing}")
endif()

# Arguments the runner cannot use.
file(READ "${GOLDEN_DIR}/unknown_argument.txt" expected_unknown_argument)
run_program(unknown ${CONTRACT_PROGRAM} --no-such-argument)
expect_status("an unknown argument" "${unknown_status}" 101)
if(NOT unknown_err STREQUAL expected_unknown_argument)
  report_problem("an unknown argument reports:\n${unknown_err}\nexpected:\n${expected_unknown_argument}")
endif()
run_program(unknown_runner_flag ${CONTRACT_PROGRAM} --gtest_no_such_flag)
expect_status("an unknown runner flag" "${unknown_runner_flag_status}" 101)

# The check program of the grammar: everything passes, and it refuses what it cannot use.
run_program(checks ${CHECK_PROGRAM})
expect_status("the check program" "${checks_status}" 0)
run_program(checks_unknown ${CHECK_PROGRAM} --no-such-argument)
expect_status("the check program with an unknown argument" "${checks_unknown_status}" 101)

if(problems)
  message(FATAL_ERROR "the runner contract does not hold:\n${problems}")
endif()
